#include "drugi/drugi.h"
#include "pierwszy/application.h"
#include "pierwszy/messageseam.h"
#include "pierwszy/pierwszy.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    obrylan::SetUpApplication(application);
    QApplication::setApplicationName(QStringLiteral("Obrylan"));

    try {
        TForm1 Form1;
        // Hidden until "Porównanie metod" shows it; lives as long as the main window.
        TForm2 Form2(&Form1);
        Form1.SetComparisonWindow(&Form2);
        Form1.show();
        application.exec();
    } catch (const std::exception &error) {
        // The one place where an escaped error is shown; the program still ends normally.
        obrylan::ShowMessage(nullptr, QStringLiteral("Obrylan"),
                             QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
