#pragma once

#include <QCloseEvent>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent>
#include <functional>

// The box shown while a backup folder is read on a thread of its own: what its journals name
// and its files cost what reading them costs, which may be seconds. Meanwhile the window's
// events go on (the poll reads the loggers plugged), the user's input waits, and a logout waits
// for its end; the box closes when the reading has ended, and only then.
class BackupFolderWait : public QProgressDialog
{
    Q_OBJECT

public:
    // work's result, work run on a thread of the pool while the box shows.
    template <typename Result>
    static Result Run(QWidget *parent, const std::function<Result()> &work)
    {
        BackupFolderWait box(parent);
        QEventLoop waiting;
        QFutureWatcher<Result> reading;
        connect(&reading, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
        reading.setFuture(QtConcurrent::run(work));
        box.show();
        waiting.exec();
        return reading.result();
    }

    // Whether such a box is shown: a backup folder is being read.
    static bool Shown();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit BackupFolderWait(QWidget *parent);
};
