/*
 * Each start function below wraps its model in a QPointer and calls a coroutine that returns at
 * once if the model is already gone, and otherwise starts the model's own task and awaits it; the
 * start function does not keep the returned task. freeNow alone does more after its await: it
 * checks that the model still shows the purged batch before clearing the clean's result, and
 * reports items that stayed.
 */
#include "app/ModelTasks.h"

#include <QPointer>

#include "model/dev/DevModel.h"
#include "model/holding/HoldingModel.h"
#include "model/scan/AppModel.h"
#include "model/status/StatusModel.h"

namespace sorbeta {
namespace {

// Awaited tasks are named: see platform/Async.h.
QCoro::Task<> scan(QPointer<AppModel> model) {
    // The one guard comes before the call; after the await the coroutine only ends, so the model
    // going away mid-scan needs no second check.
    if (!model) co_return;
    auto task = model->scan();
    co_await task;
}

QCoro::Task<> clean(QPointer<AppModel> model, std::set<std::string> ids, bool holdCleaned) {
    if (!model) co_return;
    auto task = model->cleanSelected(CandyDialog::Host::main, std::move(ids), holdCleaned);
    co_await task;
}

QCoro::Task<> freeNow(QPointer<HoldingModel> holding, QPointer<AppModel> model, HoldBatch batch) {
    if (!holding) co_return;
    // Copied before the batch is moved into purge, since the id is needed after the await to
    // compare with the model's current batch.
    const std::string id = batch.id;
    auto task = holding->purge(std::move(batch));
    // The bytes the purge reports as gone, kept for the held-left report.
    const int64_t freed = co_await task;
    // A clean that ended meanwhile brought its own result and batch: they stay.
    if (!model || !model->lastBatch() || model->lastBatch()->id != id) co_return;
    // What could not go stays listed with its batch, and is never passed
    // over as if it had gone.
    const int left = holding ? holding->itemsIn(id) : 0;
    // Clearing the batch and the freed figure is what closes the clean's toast: refreshFreedToast
    // drops it and builds none while lastFreed is empty.
    model->setLastBatch(std::nullopt);
    model->setLastFreed(std::nullopt);
    // Only when items stayed: with 2 left the model gets HeldLeft{freed, 2}, which the working
    // view shows as a toast of its own.
    if (left > 0) model->setHeldLeft(HeldLeft{freed, left});
}

QCoro::Task<> sample(QPointer<StatusModel> status) {
    if (!status) co_return;
    auto task = status->run();
    co_await task;
}

QCoro::Task<> purge(QPointer<StatusModel> status) {
    if (!status) co_return;
    auto task = status->purge();
    co_await task;
}

QCoro::Task<> devLoad(QPointer<DevModel> dev) {
    if (!dev) co_return;
    auto task = dev->load();
    co_await task;
}

QCoro::Task<> devRun(QPointer<DevModel> dev, std::vector<DevEntry> entries) {
    if (!dev) co_return;
    auto task = dev->run(std::move(entries));
    co_await task;
}

}  // namespace

// The view passes a reference; the guarded pointer made here lets the coroutine notice the model's
// deletion.
void startDevLoad(DevModel& dev) { devLoad(QPointer<DevModel>(&dev)); }

void startDevRun(DevModel& dev, std::vector<DevEntry> entries) { devRun(QPointer<DevModel>(&dev), std::move(entries)); }

void startStatusSampler(StatusModel& status) { sample(QPointer<StatusModel>(&status)); }

void startPurge(StatusModel& status) { purge(QPointer<StatusModel>(&status)); }

void startScan(AppModel& model) { scan(QPointer<AppModel>(&model)); }

void startClean(AppModel& model, std::set<std::string> ids, bool holdCleaned) {
    clean(QPointer<AppModel>(&model), std::move(ids), holdCleaned);
}

void startFreeNow(HoldingModel& holding, AppModel& model, HoldBatch batch) {
    freeNow(QPointer<HoldingModel>(&holding), QPointer<AppModel>(&model), std::move(batch));
}

}  // namespace sorbeta
