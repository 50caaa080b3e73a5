#pragma once

#include "components/pagedList/models/VO/PagedListElementVO.hpp"
#include "platform/xml/XmlElement.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One content page of a paged list (help, guideline and check-up pages), read from a page element
// whatever its name. Every attribute is optional; the flags are switched only by their exact word,
// so "True" leaves isOptionnal off and "no" leaves the gradient on. Never changed once built: lists
// share the records, and a page renderer tells a new page from the one it shows by identity.
struct PagedListVO {
    bool isOptionnal = false;
    bool isConsolePageInsertAfter = false;
    // Handed unchanged to the page column.
    std::string horizontalAlign = "left";
    // 0xRRGGBB; a text that is no number gives 0.
    uint32_t bgColor = 0xFFFFFF;
    bool isBgRadialGradient = true;
    // Every `element` of every `elements` child, in document order.
    std::vector<PagedListElementVO> elementsList;

    explicit PagedListVO(const platform::XmlElement& page);
};

using PagedListRecord = std::shared_ptr<const PagedListVO>;
using PagedListRecords = std::vector<PagedListRecord>;

// One record per element of the list, in order.
PagedListRecords pagedListRecordsOf(const platform::XmlList& pages);
