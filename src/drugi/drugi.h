#pragma once

#include <QDialog>

// The comparison window: the three methods stepped together on one zero.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    void ClearAllSeries();
};
