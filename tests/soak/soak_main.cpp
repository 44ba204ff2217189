// The windows' soak test: the main window with its filter and About windows driven through a
// seeded random sequence of user actions, every invariant checked after each one. A failing
// run prints its seed and the shortest list of actions that still fails, with the command that
// replays it.
//
//   soak_windows [--seed N] [--actions N] [--seconds S] [--only I,J,K]
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <set>

#include "SoakActions.h"
#include "SoakRun.h"

namespace {

// Performs random actions from a seed on a SoakRun and, when a step fails, cuts the run down to a
// short list that fails the same way. main keeps every generated action in one vector and the
// positions of those it performed in another; Shrink and Replay pass around such positions, so a
// seed and a list of numbers are enough to repeat a run. Each Replay builds new windows and a new
// folder. The exit code is 0 when the run held and 1 when a step failed.
struct Failure {
    // A position in the index list given to Replay, not in the list of actions: with indices 4, 9,
    // 12 and a failure at action 9 it is 1.
    std::size_t index = 0; ///< of the action that failed, in the run's list
    QString message;
};

// Flushed line by line, so that what was printed is already out if the process dies in a later
// action.
void Print(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

/// Runs the actions on fresh windows; the first failure, if any.
std::optional<Failure> Replay(SoakApplication& app, const std::vector<Action>& actions,
                              const std::vector<std::size_t>& indices, const QString& dir) {
    // Declared before the run, so the folder is deleted only after the SoakRun that writes into it
    // is gone.
    QTemporaryDir work(dir + QStringLiteral("/replay-XXXXXX"));
    SoakRun run(app, work.path());
    for (std::size_t k = 0; k < indices.size(); ++k)
        if (auto failure = run.step(actions[indices[k]]))
            return Failure{k, *failure};
    return std::nullopt;
}

/// The same fault: the same check failed, whatever its figures.
bool SameFault(const QString& a, const QString& b) {
    // "row 12 lost" and "row 7 lost" both become "row  lost" and count as one fault.
    const auto stem = [](const QString& message) {
        QString s;
        for (QChar c : message.left(40))
            if (!c.isDigit())
                s += c;
        return s;
    };
    return stem(a) == stem(b);
}

/// Removes actions while the run still fails the same way (delta debugging), for at most
/// `budgetMs` milliseconds.
std::vector<std::size_t> Shrink(SoakApplication& app, const std::vector<Action>& actions,
                                std::vector<std::size_t> kept, const QString& message,
                                const QString& dir, qint64 budgetMs) {
    QElapsedTimer clock;
    clock.start();
    std::size_t parts = 2;
    // The budget is looked at between replays, so the last one may overrun it. `kept` is at any
    // time the list passed in or a candidate that was seen to fail, so stopping early gives a
    // longer list but still a failing one.
    while (kept.size() >= 2 && clock.elapsed() < budgetMs) {
        // Rounded up: 10 actions in 4 parts give chunks of 3, 3, 3 and 1. The result is at least
        // 1, which keeps the loop below moving.
        const std::size_t chunk = (kept.size() + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < kept.size() && clock.elapsed() < budgetMs;
             start += chunk) {
            // The candidate is the kept list without the chunk at `start`; the min keeps a short
            // last chunk from reaching past the end.
            std::vector<std::size_t> candidate(kept.begin(), kept.begin() + start);
            candidate.insert(candidate.end(), kept.begin() + std::min(kept.size(), start + chunk),
                             kept.end());
            const auto failure = Replay(app, actions, candidate, dir);
            if (failure && SameFault(failure->message, message)) {
                // Actions after the failing one have no part in it. A candidate of 8 that fails at
                // position 4 is cut to 5, with the failing action last.
                candidate.resize(failure->index + 1);
                kept = std::move(candidate);
                // The list is shorter now, so one part fewer keeps the chunks about the same size;
                // the scan then starts again from the front.
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // With as many parts as actions the chunks are single actions, and no finer split is
            // left to try.
            if (parts >= kept.size())
                break;
            parts = std::min(parts * 2, kept.size());
        }
    }
    return kept;
}

} // namespace

int main(int argc, char** argv) {
    SoakApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Drives the windows through random actions."));
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("The run's seed."),
                                        QStringLiteral("N"));
    const QCommandLineOption actionsOption(
        QStringLiteral("actions"), QStringLiteral("Stop after N actions."), QStringLiteral("N"));
    const QCommandLineOption secondsOption(
        QStringLiteral("seconds"), QStringLiteral("Stop after S seconds."), QStringLiteral("S"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("Perform only these actions of the run."),
                                        QStringLiteral("I,J,..."));
    parser.addOptions({seedOption, actionsOption, secondsOption, onlyOption});
    parser.process(app);

    // Without --seed the clock supplies one. It is printed before the first action, so the run can
    // be repeated however it ends.
    const quint64 seed = parser.isSet(seedOption)
                             ? parser.value(seedOption).toULongLong()
                             : static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    // -1 stands for no limit; with neither limit nor --only the run goes on until a step fails.
    const qint64 maxActions =
        parser.isSet(actionsOption) ? parser.value(actionsOption).toLongLong() : -1;
    const qint64 maxMs =
        parser.isSet(secondsOption) ? parser.value(secondsOption).toLongLong() * 1000 : -1;
    std::set<std::size_t> only;
    // Without --only the value is empty and so is the set, which the loop takes as "perform
    // everything".
    for (const QString& index : parser.value(onlyOption).split(u',', Qt::SkipEmptyParts))
        only.insert(index.toULongLong());
    Print(QStringLiteral("soak: seed %1").arg(seed));

    QTemporaryDir work;
    std::mt19937_64 random(seed);
    std::vector<Action> actions;
    std::vector<std::size_t> performed;
    QElapsedTimer clock;
    clock.start();
    std::optional<QString> failure;
    SoakCoverage coverage;
    {
        // The run lives in its own block so that its windows are destroyed before Shrink makes new
        // ones.
        SoakRun run(app, work.path());
        // The action limit counts performed actions, not generated ones. With --only 3,7 the loop
        // ends once action 7 has been generated, 7 being the set's largest member.
        while ((maxActions < 0 || static_cast<qint64>(performed.size()) < maxActions) &&
               (maxMs < 0 || clock.elapsed() < maxMs) &&
               (only.empty() || actions.size() <= *only.rbegin())) {
            // Drawn even when it is then skipped: each draw moves the generator on, and leaving
            // one out would change the actions after it.
            actions.push_back(RandomAction(random));
            const std::size_t index = actions.size() - 1;
            if (!only.empty() && !only.count(index))
                continue;
            // Recorded before the step, so the list given to Shrink includes the action that
            // fails.
            performed.push_back(index);
            failure = run.step(actions[index]);
            if (failure)
                break;
        }
        coverage = run.coverage();
    }
    if (!failure) {
        Print(QStringLiteral("soak: %1 actions in %2 s, every invariant held")
                  .arg(performed.size())
                  .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
        Print(QStringLiteral("soak: checked %1 counts against the engine, %2 results files "
                             "against the table and %3 against lexiquant-count, %4 undo and redo "
                             "steps, %5 error boxes, %6 printed reports, %7 Context windows "
                             "against their counts, %8 jumps into the editor and %9 charts "
                             "against the table")
                  .arg(coverage.counts)
                  .arg(coverage.savedFiles)
                  .arg(coverage.counterMatches)
                  .arg(coverage.undoChecks)
                  .arg(coverage.errorBoxes)
                  .arg(coverage.prints)
                  .arg(coverage.contexts)
                  .arg(coverage.jumps)
                  .arg(coverage.charts));
        return 0;
    }

    Print(QStringLiteral("soak: FAILED after %1 actions (seed %2): %3")
              .arg(performed.size())
              .arg(seed)
              .arg(*failure));
    Print(QStringLiteral("soak: shrinking the list of actions..."));
    const std::vector<std::size_t> kept =
        Shrink(app, actions, performed, *failure, work.path(), 15 * 60 * 1000);
    QStringList indices;
    for (std::size_t index : kept)
        indices << QString::number(index);
    Print(QStringLiteral(
              "soak: %1 actions still fail; replay with\n  soak_windows --seed %2 --only %3")
              .arg(kept.size())
              .arg(seed)
              .arg(indices.join(u',')));
    for (std::size_t index : kept)
        Print(QStringLiteral("  %1: %2").arg(index).arg(Describe(actions[index])));
    // Run once more for the message of the short list, whose figures may differ from the first
    // one's. The exit code is 1 whatever this replay gives.
    if (const auto last = Replay(app, actions, kept, work.path()))
        Print(QStringLiteral("soak: the shortest list fails with: %1").arg(last->message));
    return 1;
}
