#pragma once

#include <algorithm>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class Graphic;
class PointerTarget;
class RectMask;
class Selectable;
}  // namespace engine

namespace engine::ui {

// Every live widget by kind, so that a frame finds the interface without casting each component of the scene.
// Widgets enter at construction and leave at destruction; the lists are only looked through, their order
// never shows (drawing and hit testing follow the scene tree).
struct WidgetRegistry {
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<RectMask*> masks;
    std::vector<PointerTarget*> targets;
    std::vector<Selectable*> selectables;

    static WidgetRegistry& Get();

    template <class T>
    static void Add(std::vector<T*>& list, T* widget) {
        list.push_back(widget);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* widget) {
        if (auto it = std::find(list.begin(), list.end(), widget); it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    }
};

}  // namespace engine::ui
