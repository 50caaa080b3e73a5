// The desktop's life cycle: what counts as the background, and the screen kept awake through the
// session's screen saver, met here on a private bus of the test's own with a stand-in service.
#include "platform/qt/services/QtLifeCycle.hpp"
#include "platform/qt/services/QtScreenSaver.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include <functional>
#include <mutex>

namespace {

using platform::LifeCycle;

// Runs Qt's loop until the condition holds, for at most a few seconds: the bus answers on it.
bool processEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class QtLifeCycleTest : public ::testing::Test {
protected:
    QtLifeCycleTest() { platform::Trace::setSink([this](const std::string& line) { trace.push_back(line); }); }
    ~QtLifeCycleTest() override { platform::Trace::setSink({}); }

    // Every passage the life cycle tells, once the loop has run.
    void listenTo(LifeCycle& lifeCycle) {
        for (const auto& type : {LifeCycle::ACTIVATE, LifeCycle::DEACTIVATE})
            lifeCycle.addEventListener(type,
                                       [this](const platform::Event& event) { passages.push_back(event.type()); });
    }
    std::vector<std::string> told() {
        runtime.runUntilIdle();
        return std::exchange(passages, {});
    }

    int argc = 1;
    char name[14] = "core_qt_tests";
    char* argv[2] = {name, nullptr};
    QGuiApplication application{argc, argv};
    platform::VirtualRuntime runtime;
    std::vector<std::string> passages;
    std::vector<std::string> trace;
};

TEST_F(QtLifeCycleTest, TheWindowMinimisedOrHiddenIsTheBackgroundButNotALostFocus) {
    QWindow window;
    window.resize(320, 480);
    platform::QtLifeCycle lifeCycle(&window);
    listenTo(lifeCycle);
    window.show();
    EXPECT_THAT(told(), ::testing::IsEmpty());

    // Another window takes the focus: the application stays in the foreground.
    emit application.applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_THAT(told(), ::testing::IsEmpty());
    emit application.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_THAT(told(), ::testing::IsEmpty());

    window.showMinimized();
    EXPECT_THAT(told(), ::testing::ElementsAre(LifeCycle::DEACTIVATE));
    window.showNormal();
    EXPECT_THAT(told(), ::testing::ElementsAre(LifeCycle::ACTIVATE));
    window.hide();
    EXPECT_THAT(told(), ::testing::ElementsAre(LifeCycle::DEACTIVATE));
    window.show();
    EXPECT_THAT(told(), ::testing::ElementsAre(LifeCycle::ACTIVATE));

    // A phone's platform suspends the application itself; the window hidden meanwhile tells nothing more.
    emit application.applicationStateChanged(Qt::ApplicationSuspended);
    window.hide();
    EXPECT_THAT(told(), ::testing::ElementsAre(LifeCycle::DEACTIVATE));
    window.show();
    emit application.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_THAT(told(), ::testing::ElementsAre(LifeCycle::ACTIVATE));
}

// A session bus of the test's own: a D-Bus daemon that ends with the test.
class PrivateBus {
public:
    PrivateBus() {
        const auto config =
            _folder.write("bus.conf", "<busconfig><type>session</type><listen>unix:tmpdir=" + _folder.path().string() +
                                          "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                          "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                          "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        _daemon.start("dbus-daemon", {"--config-file=" + QString::fromStdString(config.string()), "--nofork",
                                      "--nopidfile", "--print-address"});
        if (_daemon.waitForStarted() && _daemon.waitForReadyRead())
            _address = QString::fromUtf8(_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const auto& name : _connections) QDBusConnection::disconnectFromBus(name);
        _daemon.kill();
        _daemon.waitForFinished();
    }

    bool started() const { return !_address.isEmpty(); }
    // A connection of its own, as a second process would have.
    QDBusConnection connect(const QString& name) {
        _connections.push_back(name);
        return QDBusConnection::connectToBus(_address, name);
    }

private:
    testing_support::TempDir _folder;
    QProcess _daemon;
    QString _address;
    std::vector<QString> _connections;
};

// The session's screen saver as a desktop offers it: it grants inhibitions by cookie, and comes on.
class FakeScreenSaver final : public QDBusVirtualObject {
public:
    explicit FakeScreenSaver(QDBusConnection bus) : _bus(std::move(bus)) {}
    bool offer() {
        return _bus.registerVirtualObject(platform::QtScreenSaver::PATH, this) &&
               _bus.registerService(platform::QtScreenSaver::SERVICE);
    }

    // The calls it answered, as "Inhibit <application> <reason> -> <cookie>" and "UnInhibit <cookie>".
    std::vector<std::string> calls() const {
        std::lock_guard lock(_mutex);
        return _calls;
    }
    // From now on every Inhibit is refused with this error text.
    void refuseWith(const QString& text) {
        std::lock_guard lock(_mutex);
        _refusal = text;
    }
    void comeOn(bool active) {
        auto signal = QDBusMessage::createSignal(platform::QtScreenSaver::PATH, platform::QtScreenSaver::INTERFACE,
                                                 "ActiveChanged");
        _bus.send(signal << active);
    }

    QString introspect(const QString&) const override {
        return "<interface name=\"org.freedesktop.ScreenSaver\">"
               "<method name=\"Inhibit\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
               "<arg type=\"u\" direction=\"out\"/></method>"
               "<method name=\"UnInhibit\"><arg type=\"u\" direction=\"in\"/></method>"
               "<signal name=\"ActiveChanged\"><arg type=\"b\"/></signal></interface>";
    }
    // On the bus's own thread.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        std::lock_guard lock(_mutex);
        if (message.member() == "Inhibit" && !_refusal.isEmpty()) {
            connection.send(message.createErrorReply("org.example.Refused", _refusal));
            return true;
        }
        if (message.member() == "Inhibit" && arguments.size() == 2) {
            const uint32_t cookie = 40 + static_cast<uint32_t>(_calls.size());
            _calls.push_back("Inhibit " + arguments[0].toString().toStdString() + " " +
                             arguments[1].toString().toStdString() + " -> " + std::to_string(cookie));
            connection.send(message.createReply(QVariant::fromValue(cookie)));
            return true;
        }
        if (message.member() == "UnInhibit" && arguments.size() == 1) {
            _calls.push_back("UnInhibit " + std::to_string(arguments[0].toUInt()));
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

private:
    QDBusConnection _bus;
    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    QString _refusal;
};

// The screen stays awake while the application is in the foreground: the window minimised or the
// session locked lets it sleep, and so does the application's own word or its end.
TEST_F(QtLifeCycleTest, KeepsTheScreenAwakeThroughTheSessionsScreenSaverWhileInTheForeground) {
    PrivateBus bus;
    ASSERT_TRUE(bus.started()) << "no dbus-daemon could be started";
    FakeScreenSaver screenSaver(bus.connect("screen saver"));
    ASSERT_TRUE(screenSaver.offer());
    application.setApplicationName("tembrel");
    // Waits for the service's next calls, and for the passages told meanwhile.
    const auto next = [&](size_t calls, std::vector<std::string> passagesTold) {
        const size_t expected = screenSaver.calls().size() + calls;
        std::vector<std::string> heard;
        const bool answered = processEventsUntil([&] {
            for (auto& passage : told()) heard.push_back(std::move(passage));
            return screenSaver.calls().size() >= expected && heard.size() >= passagesTold.size();
        });
        EXPECT_EQ(heard, passagesTold);
        return answered;
    };
    QWindow window;
    window.resize(320, 480);
    window.show();
    // The service's cookie has come back.
    const auto keptAwake = [this] {
        return processEventsUntil([this] { return trace.back() == "screen saver: the screen is kept awake"; });
    };
    {
        platform::QtLifeCycle lifeCycle(&window, bus.connect("application"));
        listenTo(lifeCycle);
        lifeCycle.setKeepAwake(true);
        ASSERT_TRUE(next(1, {}) && keptAwake());
        window.showMinimized();
        ASSERT_TRUE(next(1, {LifeCycle::DEACTIVATE}));
        window.showNormal();
        ASSERT_TRUE(next(1, {LifeCycle::ACTIVATE}) && keptAwake());
        // The session locked and unlocked.
        screenSaver.comeOn(true);
        ASSERT_TRUE(next(1, {LifeCycle::DEACTIVATE}));
        screenSaver.comeOn(false);
        ASSERT_TRUE(next(1, {LifeCycle::ACTIVATE}) && keptAwake());
        lifeCycle.setKeepAwake(false);
        ASSERT_TRUE(next(1, {}));
        lifeCycle.setKeepAwake(true);
        ASSERT_TRUE(next(1, {}) && keptAwake());
    }
    ASSERT_TRUE(next(1, {}));
    const std::string inhibit = "Inhibit tembrel keeps the screen on while it runs -> ";
    EXPECT_THAT(screenSaver.calls(),
                ::testing::ElementsAre(inhibit + "40", "UnInhibit 40", inhibit + "42", "UnInhibit 42", inhibit + "44",
                                       "UnInhibit 44", inhibit + "46", "UnInhibit 46"));
}

TEST_F(QtLifeCycleTest, WithoutAScreenSaverServiceKeepingTheScreenAwakeIsTraced) {
    PrivateBus bus;
    ASSERT_TRUE(bus.started()) << "no dbus-daemon could be started";
    platform::QtLifeCycle lifeCycle(nullptr, bus.connect("application"));
    lifeCycle.setKeepAwake(true);
    ASSERT_TRUE(processEventsUntil([this] { return trace.size() >= 2; }));
    EXPECT_EQ(trace[0], "life cycle: the screen is to stay awake");
    EXPECT_THAT(trace[1], ::testing::StartsWith("screen saver: the screen is not kept awake: "
                                                "org.freedesktop.DBus.Error.ServiceUnknown"));
}

// The service's own words cannot write a line of their own into the trace.
TEST_F(QtLifeCycleTest, AScreenSaversRefusalStandsEscapedInTheTrace) {
    PrivateBus bus;
    ASSERT_TRUE(bus.started()) << "no dbus-daemon could be started";
    FakeScreenSaver screenSaver(bus.connect("screen saver"));
    screenSaver.refuseWith("not now\nscreen saver: the screen is kept awake");
    ASSERT_TRUE(screenSaver.offer());
    platform::QtLifeCycle lifeCycle(nullptr, bus.connect("application"));
    lifeCycle.setKeepAwake(true);
    ASSERT_TRUE(processEventsUntil([this] { return trace.size() >= 2; }));
    EXPECT_EQ(trace[1], "screen saver: the screen is not kept awake: org.example.Refused: not now\\x0a"
                        "screen saver: the screen is kept awake");
}

}  // namespace
