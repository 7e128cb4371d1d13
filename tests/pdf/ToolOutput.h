#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// What a command-line tool writes to its standard output, its error output dropped, and its exit
// code (-1 when it did not end by itself). The tool is started with posix_spawn, which, unlike
// QProcess's fork, does not copy the test's address space: under the sanitizers that copy costs
// more than the tools' own work. A tool still running after a minute is killed.
inline QByteArray ToolOutput(const QString &program, const QStringList &arguments,
                             int *exitCode = nullptr)
{
    if (exitCode != nullptr)
        *exitCode = -1;
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        words << QFile::encodeName(argument);
    QVector<char *> argv;
    for (QByteArray &word : words)
        argv << word.data();
    argv << nullptr;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const bool started =
        posix_spawnp(&child, argv.first(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    QByteArray output;
    const QDeadlineTimer deadline(60000);
    char chunk[65536];
    while (started) {
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(chunk, int(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    pid_t ended = -1;
    while (started && (ended = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (ended == child && WIFEXITED(status) && exitCode != nullptr)
        *exitCode = WEXITSTATUS(status);
    return output;
}

// The text of a PDF as pdftotext lays it out.
inline QString PdfText(const QString &path)
{
    return QString::fromUtf8(ToolOutput("pdftotext", {"-layout", path, "-"}));
}
