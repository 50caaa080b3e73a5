/*
 * Copies the attributes and text out of the XML element, so the record does not need the document
 * afterwards.
 */
#include "components/pagedList/models/VO/PagedListElementVO.hpp"

PagedListElementVO::PagedListElementVO(const platform::XmlElement& element)
    : type(element.attribute("type")),
      styleName(element.attribute("styleName")),
      label(element.attribute("label")),
      data(element.text()) {}
