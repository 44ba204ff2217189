// Running lexiquant-count from a test: in the locale the test names, with the other locale
// variables out of the way, and what it wrote with its exit status; the scratch files it reads.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace lexiquant::test {

/// The first lines of every results file in CSV.
inline const QByteArray kResultsHeader =
    "Zuri Davoviv Results.\r\n---------------------\r\nWords,Count,Percentage\r\n";

/// The last line of every usage error.
inline const QByteArray kTryHelp = "Try 'lexiquant-count --help' for more information.\n";

/// What a run of the counter ended with.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// How the counter is started. The defaults: in C.UTF-8, in the test's folder, its output
/// taken through pipes.
struct Launch {
    /// LC_ALL; empty leaves it unset. Every other locale variable (LANGUAGE too) is removed
    /// first.
    QString locale = QStringLiteral("C.UTF-8");
    /// Variables set after that, "NAME=value" each (LC_CTYPE=..., say).
    QStringList environment;
    QString workingDirectory;
    /// Files that take the counter's standard output or standard error in place of the pipe.
    QString standardOutputFile;
    QString standardErrorFile;
    /// When set, /bin/sh runs this command line with the counter as $0 and the arguments as
    /// $1 and on, so that it may redirect the counter's input or prepare it.
    QString shellCommand;
    /// The largest file the counter may write, in bytes: a disk that fills up.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

/// Starts the counter with `args` as `launch` says; the caller may still write to it or
/// watch it before FinishCounter.
inline void StartCounter(QProcess& process, const QStringList& args, const Launch& launch = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
            name.startsWith(QLatin1String("LC_")))
            env.remove(name);
    if (!launch.locale.isEmpty())
        env.insert(QStringLiteral("LC_ALL"), launch.locale);
    for (const QString& setting : launch.environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    if (!launch.workingDirectory.isEmpty())
        process.setWorkingDirectory(launch.workingDirectory);
    if (!launch.standardOutputFile.isEmpty())
        process.setStandardOutputFile(launch.standardOutputFile);
    if (!launch.standardErrorFile.isEmpty())
        process.setStandardErrorFile(launch.standardErrorFile);
    const QString counter = QStringLiteral(LEXIQUANT_COUNT_EXE);

    // The child inherits the file size limit, and the signal ignored so that a write past it
    // fails with EFBIG instead of ending the process.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    const bool limited = launch.fileSizeLimit != RLIM_INFINITY;
    auto oldHandler = limited ? std::signal(SIGXFSZ, SIG_IGN) : SIG_DFL;
    if (limited) {
        struct rlimit limit = old;
        limit.rlim_cur = launch.fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (launch.shellCommand.isEmpty())
        process.start(counter, args);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), launch.shellCommand, counter} + args);
    if (limited) {
        process.waitForStarted();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
}

/// Waits for the process to end (five minutes at most) and takes what it wrote.
inline Run FinishCounter(QProcess& process) {
    process.waitForFinished(300000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

/// Counts with `args`, `input` on standard input, started as `launch` says.
inline Run Count(const QStringList& args, const QByteArray& input = {}, const Launch& launch = {}) {
    QProcess process;
    StartCounter(process, args, launch);
    process.write(input);
    process.closeWriteChannel();
    return FinishCounter(process);
}

/// Count in `locale`.
inline Run Count(const QStringList& args, const QByteArray& input, const QString& locale) {
    Launch launch;
    launch.locale = locale;
    return Count(args, input, launch);
}

/// Writes `bytes` to the file `name` in `dir`, replacing what it held; its path.
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace lexiquant::test
