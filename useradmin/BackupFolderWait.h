#pragma once

#include <QCloseEvent>
#include <QProgressDialog>
#include <atomic>
#include <functional>

// The box shown while a backup folder is read on a thread of its own: what its journals name
// and its files cost what reading them costs, which may be seconds. Meanwhile the window's
// events go on (the poll reads the loggers plugged), the user's input waits, and a logout waits
// for its end. Cancel (or Escape, or the box's frame) stops the reading, and so does the window
// closing or the program quitting; the box closes when the reading has ended, and only then: no
// thread of it outlives the box.
class BackupFolderWait : public QProgressDialog
{
    Q_OBJECT

public:
    // Runs work on a thread of the pool while the box shows, and returns when it has ended. Work
    // is given the flag that a stop raises: it ends soon after, having written nothing more (see
    // WholeFile::Look::stop). Returns whether the user (or the window's end) stopped it at any
    // time before the box closed, also after the work itself had ended: the act then does nothing.
    [[nodiscard]] static bool Run(QWidget *parent,
                                  const std::function<void(const std::atomic_bool &stop)> &work);

    // Whether such a box is shown: a backup folder is being read.
    static bool Shown();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit BackupFolderWait(QWidget *parent);
    void Stop();

    std::atomic_bool stop{false};
};
