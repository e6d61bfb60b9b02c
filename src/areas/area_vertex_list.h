#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vmk {

class SceneryModelClass;
struct VertexAreaStruct;

// The vertex list of the exclusion and flatten editors ("ListPoints"): one
// row per vertex with its number, map X and Y in whole metres and its
// latitude and longitude. Each row keeps its vertex's exact position; the
// list gives back exactly what it was filled with unless a row was edited.
// A double-click opens the point editor on the row's position.
class AreaVertexList {
public:
    // Columns "Num", "Map X", "Map Y", "Lat", "Lon".
    void build(QWidget* parent, SceneryModelClass& scenery);
    // One row per vertex in use, its latitude and longitude shown as its map
    // position gives them.
    void fill(const VertexAreaStruct& area);
    // The edited rows into the record's vertices (vertex n from the row
    // numbered n, its latitude, longitude and UTM following), then numPoints
    // := the number of rows. A row left alone leaves its vertex as it was.
    void store(VertexAreaStruct& area) const;
    // Opens the point editor on row (0-based); true when it was closed with
    // OK and the row took the new position.
    bool editRow(int row);
    // The row (0-based) takes the position as an edit; its latitude and
    // longitude texts follow.
    void setRowPosition(int row, double x, double y);
    double rowX(int row) const;
    double rowY(int row) const;

    QTreeWidget* ListPoints = nullptr;
    // Called after a row was edited, with the row and its new position (the
    // exclusion editor moves the corners beside it).
    std::function<void(int row, double x, double y)> rowEdited;

private:
    void showRow(int row, double x, double y);

    SceneryModelClass* mScenery = nullptr;
};

} // namespace vmk
