/*
 * Answers Qt's accessibility queries for a scene view by walking its display tree afresh each
 * time. The factory makes a SceneViewAccessible for a view, whose namedNodes() list decides which
 * children exist and in what order; a child index is simply a position in that list. Each child is
 * a SceneNodeAccessible that looks its node up in the same list before reading it. Names, roles
 * and the ignored flag of the view itself come from its QML attachment.
 */
#include "SceneAccessible.h"

#include "SceneView.h"
#include "scene/Node.h"

#include <QQuickWindow>

#include <algorithm>

namespace tarvel {

namespace {

// Qt Quick keeps what a QML file says with Accessible.* in an object of its own, a child of the
// item it is said of.
QObject* accessibleAttached(const QObject* item)
{
    // The attached type is private to Qt Quick, so it is recognised by its class name. An item
    // with nothing said of it has no such child and gives null.
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

// A text says what it shows; any other node its accessible name.
QString nameOf(const scene::Node& node)
{
    return node.kind() == scene::Node::Kind::Text && !node.text.isEmpty() ? node.text : node.accessibleName;
}

// A named node speaks for everything it holds.
void collect(const scene::Node& node, std::vector<const scene::Node*>& named)
{
    // Children are taken in order and depth first. A named card holding a text adds one entry, the
    // card, while an unnamed group holding two named cards adds two. A hidden or fully transparent
    // child drops its whole subtree, named or not.
    for (const scene::Node* child : node.children()) {
        if (!child->visible || child->alpha <= 0)
            continue;
        if (!nameOf(*child).isEmpty())
            named.push_back(child);
        else
            collect(*child, named);
    }
}

// The leaf interface for one node. It keeps a bare pointer that may outlive the node, so every
// answer about the node goes through shown() first.
class SceneNodeAccessible : public QAccessibleInterface {
public:
    SceneNodeAccessible(SceneView* view, const scene::Node* node) : view_(view), node_(node) {}

    const scene::Node* node() const { return node_; }

    bool isValid() const override { return shown() != nullptr; }
    // No QObject stands behind a node, so Qt cannot look this interface up by object; child() of
    // the view finds it by its registered id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const scene::Node* node = shown();
        return node != nullptr && t == QAccessible::Name ? nameOf(*node) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const scene::Node* node = shown();
        if (node == nullptr)
            return {};
        const scene::Rect r = node->boundsIn(nullptr);
        // viewInterface() is not null here, because shown() has already gone through it to find
        // the node.
        return viewInterface()->onScreen(QRectF(r.x, r.y, r.width, r.height));
    }
    QAccessible::Role role() const override
    {
        const scene::Node* node = shown();
        return node != nullptr && node->kind() == scene::Node::Kind::Text ? QAccessible::StaticText
                                                                          : QAccessible::Graphic;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = shown() == nullptr;
        return state;
    }

private:
    SceneViewAccessible* viewInterface() const
    {
        // The cast relies on sceneViewFactory() being what answers for a SceneView, so
        // installSceneAccessibility() must have run.
        return view_ ? static_cast<SceneViewAccessible*>(QAccessible::queryAccessibleInterface(view_.data()))
                     : nullptr;
    }
    // The node while the view shows it: a node the view no longer shows may be gone.
    const scene::Node* shown() const
    {
        const SceneViewAccessible* parent = viewInterface();
        if (parent == nullptr)
            return nullptr;
        const auto nodes = parent->namedNodes();
        // Only addresses are compared, so node_ is not dereferenced until the current list proves
        // it is still shown.
        return std::find(nodes.begin(), nodes.end(), node_) != nodes.end() ? node_ : nullptr;
    }

    QPointer<SceneView> view_;
    const scene::Node* node_;
};

QAccessibleInterface* sceneViewFactory(const QString& className, QObject* object)
{
    // Qt tries the class names up the inheritance chain, so a type derived from SceneView is
    // matched when its base's name comes round. Null leaves the object to other factories.
    if (className == QLatin1String(SceneView::staticMetaObject.className()))
        if (auto* view = qobject_cast<SceneView*>(object))
            return new SceneViewAccessible(view);
    return nullptr;
}

} // namespace

void installSceneAccessibility()
{
    // A static local is initialised once even when threads race, so the factory cannot be
    // registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(sceneViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

SceneViewAccessible::SceneViewAccessible(SceneView* view) : QAccessibleObject(view) {}

SceneViewAccessible::~SceneViewAccessible()
{
    // Qt's registry owns the node interfaces once they are registered; deleting by id removes the
    // entry and the interface together.
    for (const auto& [node, id] : nodes_)
        QAccessible::deleteAccessibleInterface(id);
}

SceneView* SceneViewAccessible::view() const
{
    return static_cast<SceneView*>(object());
}

QVariant SceneViewAccessible::attached(const char* property) const
{
    const QObject* said = accessibleAttached(view());
    return said != nullptr ? said->property(property) : QVariant();
}

std::vector<const scene::Node*> SceneViewAccessible::namedNodes() const
{
    std::vector<const scene::Node*> named;
    const scene::Node* root = view()->root();
    // collect() tests only what lies below the root, so the root's own visibility is settled here.
    // The root is never listed itself, even if it has a name.
    if (root != nullptr && view()->isVisible() && !attached("ignored").toBool() && root->effectivelyVisible())
        collect(*root, named);
    return named;
}

QRect SceneViewAccessible::onScreen(const QRectF& stageRect) const
{
    const QQuickWindow* shownIn = view()->window();
    if (shownIn == nullptr)
        return {};
    // Mapping through the scene applies the view's position and scale to the size as well;
    // mapToGlobal() then only moves the corner. Corner and size are rounded separately to whole
    // units.
    const QRectF inScene = view()->mapRectToScene(stageRect);
    return QRect(shownIn->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
}

QWindow* SceneViewAccessible::window() const
{
    return view()->window();
}

QAccessibleInterface* SceneViewAccessible::parent() const
{
    // As Qt Quick's own items: the nearest item above that a reader sees, else the window.
    QQuickWindow* shownIn = view()->window();
    const QQuickItem* content = shownIn != nullptr ? shownIn->contentItem() : nullptr;
    // The window's content item ends the climb, since the window answers in its place.
    for (QQuickItem* item = view()->parentItem(); item != nullptr && item != content;
         item = item->parentItem())
        if (QAccessibleInterface* above = QAccessible::queryAccessibleInterface(item))
            return above;
    return shownIn != nullptr ? QAccessible::queryAccessibleInterface(shownIn) : nullptr;
}

QAccessibleInterface* SceneViewAccessible::child(int index) const
{
    const auto named = namedNodes();
    // The list may have shrunk since the reader asked for the count: with three named nodes,
    // indexes 0 to 2 are good and 3 gives null.
    if (index < 0 || index >= static_cast<int>(named.size()))
        return nullptr;
    const scene::Node* node = named[static_cast<std::size_t>(index)];
    auto known = nodes_.find(node);
    // Registered on first request and found by node afterwards, so an id stays the same even when
    // the node's index changes.
    if (known == nodes_.end())
        known = nodes_
                    .emplace(node,
                             QAccessible::registerAccessibleInterface(new SceneNodeAccessible(view(), node)))
                    .first;
    return QAccessible::accessibleInterface(known->second);
}

int SceneViewAccessible::childCount() const
{
    return static_cast<int>(namedNodes().size());
}

int SceneViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The cast gives null for an interface of another kind, and for null itself, so both answer
    // -1. A node no longer shown also ends at -1.
    const auto* ours = dynamic_cast<const SceneNodeAccessible*>(child);
    if (ours == nullptr)
        return -1;
    const auto named = namedNodes();
    const auto at = std::find(named.begin(), named.end(), ours->node());
    return at != named.end() ? static_cast<int>(at - named.begin()) : -1;
}

QAccessibleInterface* SceneViewAccessible::childAt(int x, int y) const
{
    // The topmost shown node under the point: the last drawn.
    const auto named = namedNodes();
    // The index is signed so that an empty list starts at -1 and skips the loop. The test uses
    // bounding rectangles, so where two overlap the later one in the list wins.
    for (int i = static_cast<int>(named.size()) - 1; i >= 0; --i) {
        const scene::Rect r = named[static_cast<std::size_t>(i)]->boundsIn(nullptr);
        if (onScreen(QRectF(r.x, r.y, r.width, r.height)).contains(x, y))
            return child(i);
    }
    return nullptr;
}

QString SceneViewAccessible::text(QAccessible::Text t) const
{
    // Other kinds of text give an empty string, as does a property the QML left unset.
    if (t == QAccessible::Name)
        return attached("name").toString();
    if (t == QAccessible::Description)
        return attached("description").toString();
    return {};
}

QRect SceneViewAccessible::rect() const
{
    return onScreen(QRectF(0, 0, view()->width(), view()->height()));
}

QAccessible::Role SceneViewAccessible::role() const
{
    const QVariant said = attached("role");
    // QML hands the role over as a number; without an attachment the view passes for a graphic.
    return said.isValid() ? static_cast<QAccessible::Role>(said.toInt()) : QAccessible::Graphic;
}

QAccessible::State SceneViewAccessible::state() const
{
    QAccessible::State state;
    // The same two conditions empty namedNodes(), so an invisible view also reports no children.
    state.invisible = !view()->isVisible() || attached("ignored").toBool();
    return state;
}

} // namespace tarvel
