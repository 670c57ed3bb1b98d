#include "platform/Relaunch.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <string>
#include <string_view>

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
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlink(link.constData(), target, PATH_MAX);
    // No /proc (or a path too long to be whole): Qt's own answer.
    if (length <= 0 || length >= PATH_MAX) return QCoreApplication::applicationFilePath();
    std::string path(target, std::size_t(length));
    auto isProgram = [](const std::string& candidate) {
        struct stat info {};
        return ::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0;
    };
    if (isProgram(path)) return QFile::decodeName(QByteArray::fromStdString(path));
    // Qt gives nothing once the file is gone; the new one in its place is
    // the version the user now has.
    static constexpr std::string_view kDeleted = " (deleted)";
    if (path.size() > kDeleted.size() && path.ends_with(kDeleted)) {
        path.resize(path.size() - kDeleted.size());
        if (isProgram(path)) return QFile::decodeName(QByteArray::fromStdString(path));
    }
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
