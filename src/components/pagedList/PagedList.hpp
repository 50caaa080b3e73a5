#pragma once

#include "platform/views/List.hpp"

#include <memory>

namespace platform {
class Shape;
}

// Content pages side by side, one filling the list, swiped from page to page; a row of dots at the
// bottom marks the page nearest to the view (half-way rounds up), opaque, the others at 0.25, in the
// "selectionColor" style (0x33B5E5 by default). Dots are 16 units apart at the application's density
// (24 at 240, 32 at 320), of radius a quarter of that.
class PagedList : public platform::List {
public:
    PagedList();
    // The distance from one dot to the next at the stage's density.
    static double dotSize();
    // The band at the list's bottom that the dots stand in: a page keeps what it shows above it.
    static double indicatorHeight() { return 1.5 * dotSize(); }
    std::string typeName() const override { return "PagedList"; }

    // The dots' centres, as last drawn, in the list's space.
    const std::vector<std::pair<double, double>>& dotCentres() const { return _dotCentres; }
    size_t indicatedPage() const { return _indicatedPage; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void drawIndicator();

    std::shared_ptr<platform::Shape> _indicator;
    std::vector<std::pair<double, double>> _dotCentres;
    size_t _indicatedPage = 0;
};
