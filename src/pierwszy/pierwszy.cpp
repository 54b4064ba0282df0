#include "pierwszy.h"

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Obrylan"));
    resize(854, 585);
}
