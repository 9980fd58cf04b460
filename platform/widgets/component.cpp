/*
 * Keeps the ownership tree: a component enters its owner's list when constructed and leaves it
 * when destroyed, so deleting an owner deletes what it still owns.
 */
#include "platform/widgets/component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
    // The derived part is already gone here, so ComponentRemoved reaches this class's empty
    // version for children deleted now. A class whose override must hear of them has to call
    // DestroyComponents in its own destructor.
    DestroyComponents();
    if (owner_) owner_->Remove(this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [name](const TComponent* c) { return c->Name() == name; });
    return found == components_.end() ? nullptr : *found;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last;  // its destructor removes it from components_
    }
}

void TComponent::ComponentRemoved(TComponent*) {}

void TComponent::Insert(TComponent* component) { components_.push_back(component); }

void TComponent::Remove(TComponent* component) {
    ComponentRemoved(component);
    std::erase(components_, component);
}
