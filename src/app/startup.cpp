// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up's guards: the standard descriptors, checked output, and a window system that
// cannot be reached reported in one line instead of Qt's abort. The lines are said in the
// language chosen on the command line, read from the catalogue directly: most of them come
// before the application object exists, or after its window system is gone.
#include "startup.h"

#include "language/language.h"
#include "numeric/translatable.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace obrylan {

// Prepares the process for the window system: closed standard descriptors are filled, output is
// checked, and Qt's messages are held while the application object is made. WindowSystemGuard's
// constructor installs HoldMessage, which queues messages in one mutex-guarded GuardState; a fatal
// one turns the queue into a single line through WindowSystemFailure and ends the process.
// Otherwise release(), called directly or by the destructor, puts the previous handler back and
// replays the queue, unless the platform has no screen.
void OpenStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Standard input opened for writing, the outputs for reading: using a stream the
        // caller closed stays an error, it just cannot hit another file.
        const int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        // open() returns the lowest free number, and the loop climbs from 0, so normally that is
        // fd itself: with 0 and 2 closed, the first pass gets 0 and the last gets 2. Any other
        // number is copied onto fd and the spare closed.
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

namespace {

// A line of start-up in the language chosen, with its %1 and %2 filled in one pass. Filled
// without QString::arg, which warns of a missing placeholder: a warning here would reach the
// message handler that is saying this very line.
std::string Said(const char *text, const std::string &first = {}, const std::string &second = {})
{
    return FillTemplate(TranslatedText(CurrentLanguage(), "startup", text).toStdString(),
                        {first, second});
}

// The causes a write to standard output meets in practice in our own words; the C library's
// for the rest.
std::string WriteErrorText(int error)
{
    switch (error) {
    case 0:
        return Said(QT_TRANSLATE_NOOP("startup", "nieznany błąd"));
    case EBADF:
        return Said(QT_TRANSLATE_NOOP("startup", "wyjście jest zamknięte"));
    case ENOSPC:
        return Said(QT_TRANSLATE_NOOP("startup", "brak miejsca na urządzeniu"));
    case EPIPE:
        return Said(QT_TRANSLATE_NOOP("startup", "odbiorca zamknął potok"));
    case EIO:
        return Said(QT_TRANSLATE_NOOP("startup", "błąd wejścia-wyjścia"));
    default:
        return std::strerror(error);
    }
}

} // namespace

bool WriteStandardOutput(std::string_view text)
{
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    const bool flushed = std::fflush(stdout) == 0;
    if (written && flushed && !std::ferror(stdout))
        return true;
    const std::string why = WriteErrorText(errno);
    std::fprintf(stderr, "%s\n",
                 Said(QT_TRANSLATE_NOOP("startup", "obrylan: błąd zapisu na standardowe wyjście: %1"),
                      why)
                     .c_str());
    return false;
}

std::string RequestedPlatform(int argc, char *argv[])
{
    std::string platform;
    if (const char *variable = std::getenv("QT_QPA_PLATFORM"))
        platform = variable;
    // An option in last place has no value and is ignored. Of several, the last wins, and any of
    // them overrides the environment variable.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            platform = argv[i + 1];
    }
    // "offscreen:configfile=..." names the plugin before its first parameter.
    return platform.substr(0, platform.find(':'));
}

namespace {

// The text between the first pair of double quotes after `lead`, or nothing.
std::string QuotedAfter(const std::string &message, std::string_view lead)
{
    const std::size_t at = message.find(lead);
    if (at == std::string::npos)
        return {};
    const std::size_t open = message.find('"', at + lead.size());
    // A missing opening quote carries npos into close, so the one test below covers both quotes.
    const std::size_t close = open == std::string::npos ? open : message.find('"', open + 1);
    if (close == std::string::npos)
        return {};
    return message.substr(open + 1, close - open - 1);
}

std::string Trimmed(std::string text)
{
    // The full stop counts as space, so a sentence's end is dropped while inner dots stay: "
    // :0.0." becomes ":0.0".
    const char *space = " \t\r\n.";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

std::string WindowSystemFailure(std::string_view platform, const char *display,
                                const std::vector<std::string> &qtMessages)
{
    const std::string_view noDisplay = "could not connect to display";
    for (const std::string &message : qtMessages) {
        const std::size_t at = message.find(noDisplay);
        if (at == std::string::npos)
            continue;
        // Qt names the display it tried: -display, or DISPLAY.
        std::string name = Trimmed(message.substr(at + noDisplay.size()));
        if (name.empty() && display && *display)
            name = display;
        if (name.empty())
            return Said(QT_TRANSLATE_NOOP(
                "startup",
                "obrylan: nie można połączyć się z ekranem: zmienna DISPLAY nie jest ustawiona"));
        return Said(QT_TRANSLATE_NOOP("startup", "obrylan: nie można połączyć się z ekranem „%1”"),
                    name);
    }
    std::string available;
    for (const std::string &message : qtMessages) {
        const std::string_view lead = "Available platform plugins are:";
        if (const std::size_t at = message.find(lead); at != std::string::npos)
            available = Trimmed(message.substr(at + lead.size()));
    }
    for (const std::string &message : qtMessages) {
        const std::string unknown = QuotedAfter(message, "Could not find the Qt platform plugin");
        if (unknown.empty())
            continue;
        if (available.empty())
            return Said(QT_TRANSLATE_NOOP("startup", "obrylan: nie ma platformy okienkowej „%1”"),
                        unknown);
        return Said(QT_TRANSLATE_NOOP("startup",
                                      "obrylan: nie ma platformy okienkowej „%1” (dostępne: %2)"),
                    unknown, available);
    }
    if (platform.starts_with("wayland")) {
        const char *wayland = std::getenv("WAYLAND_DISPLAY");
        return Said(QT_TRANSLATE_NOOP("startup",
                                      "obrylan: nie można połączyć się z ekranem Wayland „%1”"),
                    wayland && *wayland ? wayland : "wayland-0");
    }
    if (platform.empty())
        return Said(QT_TRANSLATE_NOOP("startup",
                                      "obrylan: nie można uruchomić domyślnej platformy okienkowej"));
    return Said(QT_TRANSLATE_NOOP("startup", "obrylan: nie można uruchomić platformy okienkowej „%1”"),
                std::string(platform));
}

std::string NoScreenFailure(std::string_view platform)
{
    return Said(QT_TRANSLATE_NOOP("startup",
                                  "obrylan: platforma okienkowa „%1” nie ma żadnego ekranu"),
                std::string(platform));
}

std::string ScaleFactorFailure(const char *value)
{
    if (!value)
        return {};
    std::string_view text = value;
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return {}; // Qt takes an empty variable for an unset one
    std::string_view digits = text;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    double factor = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), factor);
    const bool number = error == std::errc{} && end == digits.data() + digits.size();
    if (number && std::isfinite(factor) && factor > 0.0)
        return {};
    if (number && std::isfinite(factor))
        return Said(
            QT_TRANSLATE_NOOP(
                "startup",
                "obrylan: zmienna QT_SCALE_FACTOR=„%1” nie jest dodatnia: podaj skalę większą od zera, np. 1.5, albo usuń tę zmienną"),
            value);
    return Said(
        QT_TRANSLATE_NOOP(
            "startup",
            "obrylan: zmienna QT_SCALE_FACTOR=„%1” nie jest liczbą: podaj skalę większą od zera, np. 1.5, albo usuń tę zmienną"),
        value);
}

namespace {

// Qt's words when the X server goes away; Qt ends the program right after them.
constexpr std::string_view ConnectionLost = "The X11 connection broke";

// The program's own message handler once the application object exists: every message goes
// on to Qt's, except the X connection's loss, which is one line of our own.
QtMessageHandler PassedOn = nullptr;

void AfterStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String(ConnectionLost.data(), qsizetype(ConnectionLost.size())))) {
        const std::string line =
            Said(QT_TRANSLATE_NOOP(
                "startup",
                "obrylan: połączenie z ekranem zostało przerwane (serwer X zakończył pracę)"))
            + "\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        _exit(1);
    }
    // The program's icon is far below any live connection's request limit: a limit too small
    // for it (0 or 1) is what a dead connection reports when the icon is set after the server
    // went away. The loss's own line follows, so this one says nothing new.
    if (text.startsWith(QLatin1String("Ignoring window icon"))
        && text.contains(QLatin1String("exceeds maximum xcb request length")))
        return;
    if (PassedOn)
        PassedOn(type, context, text);
    else
        qt_message_output(type, context, text);
}

// One of Qt's messages held back, with the context it came with.
struct HeldMessage {
    QtMsgType type;
    // The context's strings are copied because its raw pointers need not outlive the handler call,
    // while a held message is replayed later.
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

struct GuardState {
    std::mutex mutex;
    bool active = false;
    std::string platform;
    QList<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

// A Qt message handler is a plain function pointer and cannot carry an object, so it reaches the
// guard's data through this single instance.
GuardState &State()
{
    static GuardState state;
    return state;
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    GuardState &state = State();
    const std::lock_guard lock(state.mutex);
    if (type != QtFatalMsg) {
        state.held.append({type, QByteArray(context.category), QByteArray(context.file),
                           QByteArray(context.function), context.line, text});
        return;
    }
    // Qt aborts once this returns: say what is wrong in one line and end normally instead.
    std::vector<std::string> messages;
    for (const HeldMessage &message : std::as_const(state.held))
        messages.push_back(message.text.toStdString());
    messages.push_back(text.toStdString());
    const std::string line = WindowSystemFailure(state.platform, std::getenv("DISPLAY"), messages)
                             + "\n";
    // Written straight to the descriptor, since _exit flushes no stdio buffers; it also skips
    // static destructors and atexit handlers, which would otherwise run with Qt half started and
    // the mutex held.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
}

} // namespace

WindowSystemGuard::WindowSystemGuard(int argc, char *argv[])
{
    GuardState &state = State();
    const std::lock_guard lock(state.mutex);
    state.platform = RequestedPlatform(argc, argv);
    state.held.clear();
    state.active = true;
    // Installed under the lock, so a message from another thread waits until previous is stored.
    state.previous = qInstallMessageHandler(HoldMessage);
}

WindowSystemGuard::~WindowSystemGuard()
{
    release();
}

bool WindowSystemGuard::release()
{
    GuardState &state = State();
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.active)
            return true;
        if (QGuiApplication::instance() && QGuiApplication::screens().isEmpty()) {
            state.active = false;
            qInstallMessageHandler(state.previous);
            state.held.clear();
            std::fprintf(stderr, "%s\n",
                         NoScreenFailure(QGuiApplication::platformName().toStdString()).c_str());
            return false;
        }
        state.active = false;
        qInstallMessageHandler(state.previous);
        PassedOn = qInstallMessageHandler(AfterStartMessage);
        held.swap(state.held);
    }
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(message.file.isEmpty() ? nullptr : message.file.constData(),
                                         message.line,
                                         message.function.isEmpty() ? nullptr
                                                                    : message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return true;
}

} // namespace obrylan
