#pragma once
// The roots of the widget layer: every object of the window is a component
// with an owner, and an owner destroys what it owns. The application owns
// the main window, the main window owns its controls.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event handler: takes the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    // Joins `owner`'s components (none when `owner` is null).
    explicit TComponent(TComponent* owner);
    // Destroys every component still owned, the last made first, then
    // leaves the owner.
    ~TComponent() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The owned component of that name, or null.
    TComponent* FindComponent(std::string_view name) const;

protected:
    void DestroyComponents();
    // Called when a component this one owns is about to go.
    virtual void ComponentRemoved(TComponent* component);

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
};
