#pragma once

#include "services/webstore/account_service.h"

#include <functional>
#include <memory>

class WebStoreManager_ActionsListProcessor;

/// Nothing stands for success.
using WebStoreOutcome = std::optional<WebStoreError>;

/// Tells the running step lists that a step of some name has ended. It keeps its subscribers alive.
class OnActionCompleteEvent {
public:
    using Subscriber = std::shared_ptr<WebStoreManager_ActionsListProcessor>;

    void subscribe(Subscriber subscriber) { subscribers.push_back(std::move(subscriber)); }
    void unsubscribe(const Subscriber& subscriber) { std::erase(subscribers, subscriber); }

    void fire(std::string_view step, const WebStoreOutcome& error) const;
    /// Also drops the subscribers, except those who join during the call.
    void fireOnce(std::string_view step, const WebStoreOutcome& error);

private:
    std::vector<Subscriber> subscribers;
};

/// Runs named steps one after another, each when the manager reports the one before as done, and
/// stops at the first that fails. A report counts whoever made the request.
class WebStoreManager_ActionsListProcessor
    : public std::enable_shared_from_this<WebStoreManager_ActionsListProcessor> {
public:
    struct Step {
        std::string name;
        std::function<void()> action;
    };

    /// Subscribes to the manager's events and plays the first step.
    static std::shared_ptr<WebStoreManager_ActionsListProcessor> start(std::vector<Step> steps,
                                                                       Callback<WebStoreOutcome> onComplete);

    void PlayStep();
    /// -1 when no step of that name is left.
    int StepIndex(std::string_view name) const;
    void StepDone(std::string_view name, const WebStoreOutcome& error);
    void Finish(const WebStoreOutcome& error);

private:
    std::vector<Step> actionsList; ///< The first is running.
    Callback<WebStoreOutcome> onComplete;
};
