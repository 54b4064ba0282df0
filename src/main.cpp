// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up only: the application object, the two windows and the event loop. No program
// logic here.
#include "drugi/drugi.h"
#include "app/application.h"
#include "app/messageseam.h"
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
