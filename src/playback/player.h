// SPDX-License-Identifier: GPL-3.0-or-later
// "Odtwarzaj": presses a window's "Następny krok" at a chosen pace until the steps end or the
// user does anything else. Knows no window: it calls a step and asks whether one can be taken.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

namespace obrylan {

// The paces offered in "Tempo", in milliseconds between two steps.
inline constexpr std::array<int, 4> PlaybackPaces{500, 1000, 2000, 3000};
inline constexpr int DefaultPlaybackPace = 1000;

class Player : public QObject
{
    Q_OBJECT

public:
    // `step` presses "Następny krok"; `canStep` says whether that press would take a step.
    Player(std::function<void()> step, std::function<bool()> canStep, QObject *parent = nullptr);
    ~Player() override;

    bool running() const { return m_timer.isActive(); }
    int pace() const { return m_timer.interval(); }
    void setPace(int milliseconds);

    // The item "Odtwarzaj"/"Zatrzymaj": starts with a step at once, or stops. A press that
    // itself stopped the playing (its key, or its click in a menu) leaves it stopped.
    void toggle();
    void start();
    void stop();

signals:
    void runningChanged(bool running);

protected:
    // While playing, any key or click of the user's, anywhere, stops it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    // Whether an event is the user's doing something, rather than looking through a menu.
    static bool IsAction(QObject *watched, QEvent *event);

    std::function<void()> m_step;
    std::function<bool()> m_canStep;
    QTimer m_timer;
    // Set when input stopped the playing, until that input has been handled.
    bool m_stoppedByInput = false;
};

} // namespace obrylan
