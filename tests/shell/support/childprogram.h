#pragma once
// The program itself, as a desktop starts it, in a child process: off screen, started at
// once, over the documents folder of a home the test gives, with its start log on.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <csignal>

#include "register/startswitch.h"

namespace havrion::test {

class ChildProgram {
public:
    explicit ChildProgram(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("havrion.start.info=true"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~ChildProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    ChildProgram(const ChildProgram &) = delete;
    ChildProgram &operator=(const ChildProgram &) = delete;

    // For a run whose memory is measured: under the address sanitizer freed memory is not held
    // back for its checks, so that the peak is what the program held at once, as without it.
    void measureMemory()
    {
        QProcessEnvironment env = m_process.processEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:quarantine_size_mb=0"));
        m_process.setProcessEnvironment(env);
    }
    // Started at once, with the further switches given (a shop's run: ShopModeSwitch).
    bool start(const QStringList &switches = {})
    {
        m_process.start(QStringLiteral(HAVRION_PROGRAM),
                        QStringList{QString::fromLatin1(StartAtOnceSwitch)} + switches);
        return m_process.waitForStarted();
    }
    // Started at once through `nohup`, as from a terminal that is to be closed: SIGHUP ignored.
    bool startIgnoringHangUp()
    {
        m_process.start(QStringLiteral("nohup"),
                        {QStringLiteral(HAVRION_PROGRAM), QString::fromLatin1(StartAtOnceSwitch)});
        return m_process.waitForStarted();
    }
    // Reads the log until it holds `line`; false when the program ended first or the time ran out.
    bool waitForLine(const QByteArray &line, int milliseconds = 180000)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!m_log.contains(line) && m_process.state() == QProcess::Running && !deadline.hasExpired()) {
            m_process.waitForReadyRead(200);
            m_log += m_process.readAll();
        }
        m_log += m_process.readAll();
        return m_log.contains(line);
    }
    bool waitForReady(int milliseconds = 180000) { return waitForLine(MainWindowReadyLine, milliseconds); }
    // Waits for the program's end; a program still running then is killed, and false.
    bool waitForEnd(int milliseconds = 60000)
    {
        const bool ended = m_process.waitForFinished(milliseconds);
        if (!ended) {
            m_process.kill();
            m_process.waitForFinished();
        }
        m_log += m_process.readAll();
        return ended;
    }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    qint64 processId() const { return m_process.processId(); }

    // The most memory the running program has held at once (VmHWM), in bytes; -1 when unknown.
    qint64 peakMemoryBytes() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        return -1;
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    bool endedNormally() const { return m_process.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return m_process.exitCode(); }
    const QByteArray &log() const { return m_log; }
    std::string logText() const { return m_log.toStdString(); }

private:
    QProcess m_process;
    QByteArray m_log;
};

// A first run over the home, as a new user's: started, up, and ended by a SIGTERM through
// its closing, so that the home holds what a first run leaves.
inline void RunOnceAndEnd(const QString &home)
{
    ChildProgram first(home);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitForReady()) << first.logText();
    first.signal(SIGTERM);
    ASSERT_TRUE(first.waitForEnd()) << first.logText();
}

}  // namespace havrion::test
