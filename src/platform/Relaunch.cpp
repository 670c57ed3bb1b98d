#include "platform/Relaunch.h"

#include <limits.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <string>

#include "platform/FileFacts.h"
#include "platform/ProcessTable.h"
#include "platform/SingleInstance.h"

namespace sorbeta::platform {
namespace {

std::function<void()>& beforeRelaunch() {
    static std::function<void()> action;
    return action;
}

}  // namespace

QString relaunchProgram(const QString& procExe) {
    const QByteArray link = QFile::encodeName(procExe);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    // No /proc (or a path too long to be whole): Qt's own answer.
    if (length <= 0 || std::size_t(length) >= sizeof target) return QCoreApplication::applicationFilePath();
    const std::string path(target, std::size_t(length));
    if (isExecutableFile(path)) return QFile::decodeName(QByteArray::fromStdString(path));
    // Qt gives nothing once the file is gone; the new one in its place is
    // the version the user now has.
    const Path replaced = withoutDeletedMark(path);
    if (replaced.native() != path && isExecutableFile(replaced))
        return QFile::decodeName(QByteArray::fromStdString(replaced.native()));
    return {};
}

void setBeforeRelaunch(std::function<void()> action) { beforeRelaunch() = std::move(action); }

void relaunchSelf() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    if (auto& release = beforeRelaunch()) release();
    // The outcome is not examined: this instance quits even when the new one
    // could not start, as the user asked for a restart.
    QProcess::startDetached(relaunchProgram(), SingleInstance::relaunchArguments(QCoreApplication::arguments().mid(1)));
    // exit() rather than quit(): a window that refuses to close must not keep
    // the old instance alive next to the new one.
    QMetaObject::invokeMethod(
        app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace sorbeta::platform
