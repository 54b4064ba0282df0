// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the main-window tests: a fresh window per test, the message boxes answered
// and recorded, and a textual picture of everything the window shows.
#pragma once

#include "app/messageseam.h"
#include "language/language.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QString>

#include <memory>

struct FormFixture {
    std::unique_ptr<TForm1> form;
    QList<obrylan::MessageRequest> messages;
    obrylan::MessageAnswer answer = obrylan::MessageAnswer::Ok;

    void setUp()
    {
        messages.clear();
        answer = obrylan::MessageAnswer::Ok;
        obrylan::SetMessageHandler([this](QWidget *, const obrylan::MessageRequest &request) {
            messages.append(request);
            return answer;
        });
        form = std::make_unique<TForm1>();
    }

    // A test that chose English leaves the windows in Polish, as the other tests expect them.
    void tearDown()
    {
        if (obrylan::CurrentLanguage() != obrylan::Language::Polish)
            obrylan::SetLanguage(obrylan::Language::Polish);
        form.reset();
        obrylan::SetMessageHandler({});
    }

    QLineEdit *field(int n) const
    {
        return form->findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n));
    }
    QString text(int n) const { return field(n)->text(); }

    obrylan::Layer *layer(int n) const
    {
        return form->chart()->findChild<obrylan::Layer *>(QStringLiteral("Series%1").arg(n));
    }

    // Press "Następne zero" until the zero with this catalogue index is shown.
    void goToZero(int index)
    {
        while (form->zeroCounter() != index)
            form->Button1Click();
    }

    void press(int times)
    {
        for (int i = 0; i < times; ++i)
            form->Button2Click();
    }

    // Every field, every point of every layer and the state, as one comparable text; the
    // iteration doubles only on request, since a new demonstration does not reset them.
    QString picture(bool withIterates = true) const
    {
        QString out;
        for (int n = 1; n <= 34; ++n)
            out += QStringLiteral("MaskEdit%1=%2\n").arg(n).arg(text(n));
        for (obrylan::Layer *l : form->chart()->layers()) {
            out += l->objectName() + QLatin1Char(':');
            for (const auto &p : l->points())
                out += QStringLiteral(" (%1,%2,%3%4)")
                           .arg(p.x, 0, 'g', 17)
                           .arg(p.y, 0, 'g', 17)
                           .arg(p.colour.isValid() ? p.colour.name() : QStringLiteral("own"))
                           .arg(p.isNull ? QStringLiteral(",null") : QString());
            out += QLatin1Char('\n');
        }
        out += QStringLiteral("mode=%1 zero=%2 step=%3\n")
                   .arg(form->demoMode())
                   .arg(form->zeroCounter())
                   .arg(form->stepCounter());
        if (withIterates)
            out += QStringLiteral("A=%1 B=%2 PA=%3 PB=%4\n")
                       .arg(form->pointA(), 0, 'g', 17)
                       .arg(form->pointB(), 0, 'g', 17)
                       .arg(form->prevA(), 0, 'g', 17)
                       .arg(form->prevB(), 0, 'g', 17);
        return out;
    }
};

// The three method items, by DemoMode.
using Handler = void (TForm1::*)();
inline Handler MethodItem(int mode)
{
    switch (mode) {
    case TForm1::DemoBisection:
        return &TForm1::Metodabisekcji1Click;
    case TForm1::DemoSecant:
        return &TForm1::Metodasiecznych1Click;
    default:
        return &TForm1::MetodaNewtona1Click;
    }
}
