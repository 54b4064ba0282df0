#pragma once

#include <QMainWindow>

class TForm2;

// The main window: method demonstrations, the results table and the information texts.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The comparison window that "Porównanie metod" shows; created after this one.
    void SetComparisonWindow(TForm2 *form2) { Form2 = form2; }

private:
    TForm2 *Form2 = nullptr;
};
