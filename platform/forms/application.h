#pragma once
// The screens of one program. It creates a screen the first time it is asked for, knows
// which are loaded, frees unloaded ones between events, and tells a view (the Qt
// binding) when screens come and go. It also knows the size of the display, which the
// screens that fill it read when they load.
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "form.h"

namespace zorgant::forms {

class Application {
public:
    Application() = default;
    virtual ~Application();

    // The screen of type F: the loaded one, or a new one (not loaded yet).
    template <typename F, typename... Args>
    F& screen(Args&&... args)
    {
        const std::type_index key(typeid(F));
        auto it = live_.find(key);
        if (it != live_.end() && !it->second->unloading_) return static_cast<F&>(*it->second->form);
        auto entry = std::make_unique<Entry>();
        entry->form = std::make_unique<F>(*this, std::forward<Args>(args)...);
        F& result = static_cast<F&>(*entry->form);
        if (it != live_.end()) retired_.push_back(std::move(it->second));
        live_[key] = std::move(entry);
        return result;
    }
    // The screen of type F if one exists and is loaded, else null.
    template <typename F>
    F* loadedScreen() const
    {
        auto it = live_.find(std::type_index(typeid(F)));
        if (it == live_.end() || !it->second->form->isLoaded()) return nullptr;
        return static_cast<F*>(it->second->form.get());
    }

    std::vector<Form*> loadedForms() const;
    // Frees screens that were unloaded. Views call it between events.
    void collectUnloaded();

    // Size of the display in screen units.
    double screenWidth = 1280 * 15.0;
    double screenHeight = 1024 * 15.0;
    // The display pixels one pixel of the screens takes: 1 on the game's own displays,
    // more on a large or dense one, where every screen grows as one. The screen units
    // above are those of the screens, so their layout does not change with it.
    double screenScale = 1;

    // Ends the program at once: nothing else runs, nothing is saved.
    std::function<void()> terminate;
    void endProgram();

    // Pictures that a screen takes from a file while it runs (the encyclopedia's records
    // name their own): the id under which the file's picture is shown, or NoPicture when
    // the file cannot be loaded as a picture. The view provides it; without a view no
    // file loads.
    std::function<PictureId(const std::filesystem::path&)> loadPicture;
    PictureId loadPictureFile(const std::filesystem::path& file) const { return loadPicture ? loadPicture(file) : NoPicture; }

    // Called when a screen is loaded or unloaded (the view builds or drops its window).
    std::function<void(Form&)> onFormLoaded;
    std::function<void(Form&)> onFormUnloaded;

private:
    friend class Form;
    struct Entry {
        std::unique_ptr<Form> form;
        bool unloading_ = false;
    };
    void formLoaded(Form& form);
    void formUnloaded(Form& form);

    std::unordered_map<std::type_index, std::unique_ptr<Entry>> live_;
    std::vector<std::unique_ptr<Entry>> retired_;
};

}  // namespace zorgant::forms
