#include "services/webstore/actions_list_processor.h"

#include "services/webstore/web_store_manager.h"

#include <algorithm>
#include <array>

namespace {

using Processor = WebStoreManager_ActionsListProcessor;

std::array<OnActionCompleteEvent*, 3> managerEvents() {
    WebStoreManager& manager = *WebStoreManager::Instance;
    return {&manager.onSilentSignInComplete, &manager.onGetUserInfoComplete, &manager.onSignInComplete};
}

} // namespace

void OnActionCompleteEvent::fire(std::string_view step, const WebStoreOutcome& error) const {
    for (const Subscriber& subscriber : std::vector(subscribers))
        subscriber->StepDone(step, error);
}

void OnActionCompleteEvent::fireOnce(std::string_view step, const WebStoreOutcome& error) {
    std::exchange(*this, {}).fire(step, error);
}

std::shared_ptr<Processor> Processor::start(std::vector<Step> steps, Callback<WebStoreOutcome> onComplete) {
    const auto processor = std::make_shared<Processor>();
    processor->actionsList = std::move(steps);
    processor->onComplete = std::move(onComplete);
    for (OnActionCompleteEvent* event : managerEvents())
        event->subscribe(processor);
    processor->PlayStep();
    return processor;
}

void Processor::PlayStep() {
    if (actionsList.empty()) {
        Finish(std::nullopt);
        return;
    }
    // A copy: a step that fails at once leaves the list while it still runs.
    const Step step = actionsList.front();
    step.action();
}

int Processor::StepIndex(std::string_view name) const {
    const auto found = std::ranges::find(actionsList, name, &Step::name);
    return found == actionsList.end() ? -1 : static_cast<int>(found - actionsList.begin());
}

void Processor::StepDone(std::string_view name, const WebStoreOutcome& error) {
    const int index = StepIndex(name);
    if (index < 0)
        return;
    actionsList.erase(actionsList.begin() + index);
    if (error)
        Finish(error);
    else
        PlayStep();
}

void Processor::Finish(const WebStoreOutcome& error) {
    const auto self = shared_from_this();
    actionsList.clear();
    for (OnActionCompleteEvent* event : managerEvents())
        event->unsubscribe(self);
    onComplete(error);
}
