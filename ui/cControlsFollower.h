#pragma once

#include "table/TableControls.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class MainWindow;
class QLabel;
class QWidget;
class cPictureShelf;
class cPracticeTable;
class cTableController;

// Brings the window's widgets in line with the table's description of its controls
// (TableControls), after each handler and at every forced repaint: captions, pictures, states,
// card rows fanned out to fit, the split frames, the focus the table asks for, and the practice
// controls. A place whose picture has not changed is left be.
class cControlsFollower {
public:
    cControlsFollower(MainWindow& window, cPictureShelf& pictures);

    // The controls of `table`, the one played; `practice` is the practice table when that is it.
    void apply(const cTableController& table, const cPracticeTable* practice);
    // Whether the table has asked for the focus since the window was built.
    bool focusRequested() const { return focusRequestsSeen != 0; }

private:
    void applyPlace(QLabel* label, const PicturePlace& place);
    void hidePlace(QLabel* label);
    void applyCardRow(QWidget* frame, std::vector<QLabel*>& labels, const std::vector<PicturePlace>& places,
                      const char* name, const std::array<int, TableControls::cardPlaces>& designLefts,
                      QLabel* resultPicture);
    void applySplitFrame(const TableControls& c, int frame);
    void applyButtons(const TableControls& c);
    void applyPractice(const cTableController& table, const cPracticeTable* practice);
    QWidget* focusWidgetFor(FocusTarget target) const;

    MainWindow& w;
    cPictureShelf& pictures;
    // The picture each shown place shows, as applyPlace keys it; a hidden place has none.
    std::unordered_map<const QLabel*, int> shownPictures;
    uint32_t focusRequestsSeen = 0;
};
