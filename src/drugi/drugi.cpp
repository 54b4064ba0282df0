#include "drugi.h"

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Porównanie metod"));
}

void TForm2::ClearAllSeries() {}
