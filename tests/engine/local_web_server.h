// The web server of the tests that fetch pages: tests/engine/web_fetch_server.py on 127.0.0.1,
// started by the test and stopped with it, so that nothing reaches outside the machine.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <string>

namespace lexiquant::test {

const QString kServerScript =
    QStringLiteral(LEXIQUANT_SOURCE_DIR "/tests/engine/web_fetch_server.py");

/// One of the test's servers, running until the test ends.
class LocalServer {
public:
    /// Starts it (with `arguments` after the script) and learns its port; false on failure.
    bool start(const QString& scheme, const QStringList& arguments = {}) {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return false;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(python, QStringList{kServerScript} + arguments);
        if (!process_.waitForStarted(10000))
            return false;
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return false;
        const int port = process_.readLine().trimmed().toInt();
        base_ = scheme + QStringLiteral("://127.0.0.1:") + QString::number(port);
        return port > 0;
    }
    ~LocalServer() {
        process_.closeWriteChannel(); // the server ends when its input closes
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }

    /// The address of `path` ("/page?body=x") on this server.
    std::string at(const QString& path) const { return (base_ + path).toStdString(); }

private:
    QProcess process_;
    QString base_;
};

} // namespace lexiquant::test
