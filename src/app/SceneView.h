// Shows a subtree of the core's display tree in the window, every picture taken from the one
// atlas texture, and turns mouse and touch input on it into the core's touch phases.
#pragma once

#include "Atlas.h"
#include "scene/Node.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QSGTexture;

namespace tarvel {

class SceneTextures;
struct DrawItem;

class SceneView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The subtree shown: a scene::Node* wrapped in a QVariant, as the view-models hand it out.
    Q_PROPERTY(QVariant node READ node WRITE setNode NOTIFY nodeChanged)
    Q_PROPERTY(tarvel::Atlas* atlas READ atlas WRITE setAtlas NOTIFY atlasChanged)
public:
    explicit SceneView(QQuickItem* parent = nullptr);
    ~SceneView() override;

    QVariant node() const { return QVariant::fromValue(root_); }
    void setNode(const QVariant& node);
    scene::Node* root() const { return root_; }
    void setRoot(scene::Node* root);
    Atlas* atlas() const { return atlas_; }
    void setAtlas(Atlas* atlas);

    // Redraws every scene view: the tree may have changed (a timer fired, a tween moved on).
    static void refreshAll();
    // While frozen (the application is inactive) no view asks for a new frame.
    static void setAllFrozen(bool frozen);

signals:
    void nodeChanged();
    void atlasChanged();
    // A touch was handed to the core; other views may show its effects.
    void touchDispatched();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void releaseResources() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    // A touch that began on no touchable node is left to whatever lies below this view.
    bool begin(QPointF position);
    void move(QPointF position);
    void end(QPointF position);
    void refresh();
    // What a frame draws its pictures and texts with.
    struct Paint {
        QSGTexture* atlas = nullptr;
        QRectF sourceRect; // the picture's place in the atlas
        double pixelScale = 1;
    };
    void fillLeaf(QSGNode* leaf, const DrawItem& item, const Paint& paint);
    // Draws the next frame whatever the last one showed.
    void redraw();

    scene::Node* root_ = nullptr;
    QPointer<Atlas> atlas_;
    std::unique_ptr<scene::TouchDispatcher> dispatcher_;
    bool pressed_ = false;
    QPointF lastPosition_;
    int touchId_ = -1;
    // What the last frame asked for showed; an unchanged scene asks for no new frame.
    std::size_t drawnSignature_ = 0;
    bool signatureValid_ = false;
    QSizeF sizeDrawn_;
    SceneTextures* textures_ = nullptr; // lives on the render thread
};

} // namespace tarvel
