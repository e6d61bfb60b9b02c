#include "editor/map_object_drawing.h"

#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/symbol_batch.h"
#include "map/window_class.h"

#include <QPainter>
#include <array>
#include <exception>
#include <optional>
#include <vector>

namespace vmk {

namespace {

const QString kMapOtype = QStringLiteral("Bitmap");

constexpr int16_t kFirstLayer = 1;
constexpr int16_t kLastLayer = 10;

// The objects lie scattered in memory and a symbol is drawn in less time than
// its object takes to arrive from memory: the object a few places ahead is
// asked for early (its first few cache lines, where the kinds keep what they
// draw from), so that it is at hand when its turn comes.
constexpr size_t kPrefetchAhead = 8;
constexpr size_t kPrefetchBytes = 256;

void prefetchObject(const SceneryObject* object) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < kPrefetchBytes; offset += 64)
        __builtin_prefetch(bytes + offset);
}

// Runs the drawing; a failure goes to the handler and the redraw goes on.
template <class Draw> void catchingFailure(const DrawFailureHandler& onFailure, Draw&& draw) {
    try {
        draw();
    } catch (const std::exception& error) {
        if (onFailure)
            onFailure(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        if (onFailure)
            onFailure(QStringLiteral("Unknown error"));
    }
}

void drawCatchingFailure(SceneryObject& object, QPainter& pic, QPainter& temp, int32_t color,
                         WindowClass& window, int16_t selected, SceneryModelClass& scenery,
                         int16_t penmode, const DrawFailureHandler& onFailure) {
    catchingFailure(onFailure, [&] {
        object.DrawObject(pic, &temp, color, window, selected, scenery, penmode);
    });
}

} // namespace

void drawMapObject(SceneryObject& object, QPainter& pic, QPainter& temp, int32_t color,
                   WindowClass& window, int16_t selected, SceneryModelClass& scenery,
                   int16_t penmode, const DrawFailureHandler& onFailure) {
    const SceneryObject::PainterAfterDraw leaves = object.DrawLeavesPainter();
    if (leaves == SceneryObject::PainterAfterDraw::All) {
        drawCatchingFailure(object, pic, temp, color, window, selected, scenery, penmode,
                            onFailure);
        return;
    }
    if (leaves == SceneryObject::PainterAfterDraw::AllButPen) {
        const QPen pen = pic.pen();
        drawCatchingFailure(object, pic, temp, color, window, selected, scenery, penmode,
                            onFailure);
        pic.setPen(pen);
        return;
    }
    pic.save();
    drawCatchingFailure(object, pic, temp, color, window, selected, scenery, penmode, onFailure);
    pic.restore();
}

void drawMapLayers(QPainter& pic, QPainter& temp, SceneryModelClass& scenery, WindowClass& window,
                   const DrawFailureHandler& onFailure) {
    // One walk files the objects by layer, so that each object's layer is
    // asked once rather than once for every layer.
    // The walk goes over a list of the objects first, so that the objects
    // themselves can be asked for ahead of their turn.
    std::vector<SceneryObject*> all;
    all.reserve(static_cast<size_t>(scenery.objects.Count()));
    for (SceneryObject& object : scenery.objects)
        all.push_back(&object);
    std::array<std::vector<SceneryObject*>, kLastLayer + 1> byLayer;
    for (size_t i = 0; i < all.size(); ++i) {
        if (i + kPrefetchAhead < all.size())
            prefetchObject(all[i + kPrefetchAhead]);
        SceneryObject& object = *all[i];
        const int16_t layer = object.displaylayer();
        if (layer < kFirstLayer || layer > kLastLayer || window.Layer(layer) == 0)
            continue;
        if (object.active() && object.otype() != kMapOtype)
            byLayer[layer].push_back(&object);
    }
    const uint64_t changesAtStart = scenery.objects.ChangeCount();
    // The kinds that gather their symbols do so in runs, painted together
    // before whatever object comes next and at the end of each layer.
    SymbolBatch batch(pic);
    // The pen is put back once after a run of objects that change nothing
    // else, and before any other object, which starts from the painter as the
    // redraw set it up. A gathered run changes nothing of the painter.
    std::optional<QPen> penBeforeRun;
    for (const std::vector<SceneryObject*>& objects : byLayer) {
        for (size_t i = 0; i < objects.size(); ++i) {
            if (i + kPrefetchAhead < objects.size())
                prefetchObject(objects[i + kPrefetchAhead]);
            SceneryObject* object = objects[i];
            if (scenery.objects.ChangeCount() != changesAtStart &&
                !scenery.objects.Contains(object))
                continue;
            if (batch.open()) {
                // One that fails while gathering is told once and skipped.
                bool gathered = true;
                catchingFailure(onFailure,
                                [&] { gathered = object->DrawIntoBatch(batch, window); });
                if (gathered)
                    continue;
                batch.flush();
            }
            if (object->DrawLeavesPainter() == SceneryObject::PainterAfterDraw::AllButPen) {
                if (!penBeforeRun)
                    penBeforeRun = pic.pen();
                drawCatchingFailure(*object, pic, temp, 0, window, 0, scenery, 13, onFailure);
                continue;
            }
            if (penBeforeRun) {
                pic.setPen(*penBeforeRun);
                penBeforeRun.reset();
            }
            drawMapObject(*object, pic, temp, 0, window, 0, scenery, 13, onFailure);
        }
        batch.flush();
    }
    if (penBeforeRun)
        pic.setPen(*penBeforeRun);
}

} // namespace vmk
