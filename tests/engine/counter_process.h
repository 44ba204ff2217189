// Running lexiquant-count from a test: in the locale the test names, with the other locale
// variables out of the way, and what it wrote with its exit status.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace lexiquant::test {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Starts `program` (the counter when empty) in `locale`; the caller may still redirect the
/// process's channels or write to it.
inline void StartCounter(QProcess& process, const QStringList& args,
                         const QString& locale = QStringLiteral("C.UTF-8"),
                         const QString& program = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_COLLATE");
    env.remove("LC_NUMERIC");
    env.insert("LC_ALL", locale);
    process.setProcessEnvironment(env);
    process.start(program.isEmpty() ? QStringLiteral(LEXIQUANT_COUNT_EXE) : program, args);
}

/// Waits for the process to end (five minutes at most) and takes what it wrote.
inline Run FinishCounter(QProcess& process) {
    process.waitForFinished(300000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

/// Counts with `args`, `input` on standard input, in `locale`.
inline Run Count(const QStringList& args, const QByteArray& input = {},
                 const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcess process;
    StartCounter(process, args, locale);
    process.write(input);
    process.closeWriteChannel();
    return FinishCounter(process);
}

} // namespace lexiquant::test
