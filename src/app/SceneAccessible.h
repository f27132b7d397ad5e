// What a reader of the screen finds in a scene view: the view with the role and name its view
// gives it, and under it every shown node that has a name (a card's face, a seat's label) as a
// child of its own. The display tree knows nothing of this; it is looked at when asked.
#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>

#include <unordered_map>
#include <vector>

namespace scene {
class Node;
}

namespace tarvel {

class SceneView;

// Once per process, before the first scene view is asked for; later calls do nothing.
void installSceneAccessibility();

class SceneViewAccessible : public QAccessibleObject {
public:
    explicit SceneViewAccessible(SceneView* view);
    ~SceneViewAccessible() override;

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // The named nodes shown now, bottom first as they are drawn.
    std::vector<const scene::Node*> namedNodes() const;
    // A rectangle of the stage (the view's own units) on the screen.
    QRect onScreen(const QRectF& stageRect) const;
    SceneView* view() const;

private:
    // What the view's QML says of it: Accessible.role, .name, .ignored.
    QVariant attached(const char* property) const;

    // One interface per node for as long as the view lives, so a reader finds the same child.
    mutable std::unordered_map<const scene::Node*, QAccessible::Id> nodes_;
};

} // namespace tarvel
