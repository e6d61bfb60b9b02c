#pragma once

// Areas in a document of one airport (KSEA), their editors answered headless
// while EditObject waits, and the written record of an object.
#include "areas/exclude.h"
#include "areas/flatten.h"
#include "areas/surface_type.h"
#include "platform/message_log.h"
#include "taxiways/taxi_dialog_driver.h"

#include <QList>
#include <QPointF>
#include <type_traits>

namespace vmk::test {

// The message lines written while it is installed.
class AreaMessages final : public MessageLog {
public:
    AreaMessages() : mInstalled(&messageLog()) { setMessageLog(this); }
    ~AreaMessages() override { setMessageLog(mInstalled); }
    void addLine(const QString& text, bool) override { lines << text; }
    QStringList lines;

private:
    MessageLog* mInstalled;
};

class AreaTest : public TaxiDialogTest {
protected:
    void SetUp() override {
        TaxiDialogTest::SetUp();
        model->filename = QStringLiteral("areas.vmk");
        window.Cursor_X = 100;
        window.Cursor_Y = 50;
        window.ZoomMPerPixel = 2;
        window.Colors.clrExcludeObject = 0x0000FF;
        window.Colors.clrFlattenObject = 0x00FF00;
        window.Colors.clrBackground = 0xFFFFFF;
    }

    // A constructed area of the kind whose vertices lie at the map places,
    // their latitudes and longitudes following.
    template <class Kind> std::unique_ptr<Kind> areaThrough(const QList<QPointF>& places) {
        auto area = std::make_unique<Kind>();
        area->ConstructObject(*model, window, QString());
        auto& s = area->record();
        s.points.assign(static_cast<size_t>(places.size()), VertexStruct{});
        for (int i = 0; i < places.size(); ++i) {
            s.points[static_cast<size_t>(i)].posX = places[i].x();
            s.points[static_cast<size_t>(i)].posY = places[i].y();
        }
        s.numPoints = static_cast<int32_t>(places.size());
        latLonFromXY(*model, s, s.numPoints);
        if constexpr (std::is_same_v<Kind, ExcludeClass>)
            boundsFromCorners(s);
        return area;
    }

    template <class Kind> static QList<QPointF> placesOf(const Kind& area) {
        QList<QPointF> places;
        for (int32_t i = 1; i <= area.record().numPoints; ++i)
            places.append(
                QPointF(area.record().points[i - 1].posX, area.record().points[i - 1].posY));
        return places;
    }

    // The vertex picked with the mouse and made the selected one.
    template <class Kind> static void select(Kind& area, int32_t vertex) {
        const VertexStruct& v = area.record().points[static_cast<size_t>(vertex - 1)];
        area.DistanceFromPoint(v.posX, v.posY, 0, 0, 1);
        double x = 0, y = 0;
        int32_t index = 0, radius = 0;
        area.GetSelectedPoint(x, y, index, radius);
        ASSERT_EQ(index, vertex);
    }

    QStringList written(SceneryObject& object) {
        QStringList lines;
        object.WriteKRVFile(lines, *model, 0);
        return lines;
    }

    // A new object of the kind reading the lines as the project reader hands
    // them over, then completed as after a load.
    template <class Kind> std::unique_ptr<Kind> readBack(const QStringList& lines) {
        auto object = std::make_unique<Kind>();
        object->ConstructObject(*model, window, QString());
        ReadLines(*object, *model, lines);
        object->InitializeObject(*model);
        return object;
    }

    // Files the object in the document as the map window does.
    template <class Kind> Kind& file(std::unique_ptr<Kind> object) {
        Kind& kept = *object;
        const QString key = object->keystring();
        std::unique_ptr<SceneryObject> owned = std::move(object);
        model->objects.Add(key, owned);
        return kept;
    }
};

} // namespace vmk::test
