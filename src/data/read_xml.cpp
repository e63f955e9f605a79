/*
 * Turns the children of an XML file's root into records of named attributes, which callers then
 * read into typed fields. Each record carries its place in the file, so a bad number found later
 * can still be reported with it.
 */
#include "data/read_xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace data {
namespace {

template <typename Number>
const XmlElement& ReadNumber(const XmlElement& element, const char* name, Number& field) {
  const auto found = element.attributes.find(name);
  // A missing attribute leaves the field untouched, so its earlier value serves as the default.
  // The element is returned either way, which lets reads be chained.
  if (found == element.attributes.end()) return element;
  const auto value = engine::ParseNumber<Number>(found->second);
  if (!value) {
    throw engine::Error("{}: {} is \"{}\", which is not a {}", element.where, name, found->second,
                        std::is_integral_v<Number> ? "whole number" : "number");
  }
  field = *value;
  return element;
}

}  // namespace

const XmlElement& XmlElement::operator()(const char* name, int& field) const {
  return ReadNumber(*this, name, field);
}

const XmlElement& XmlElement::operator()(const char* name, float& field) const {
  return ReadNumber(*this, name, field);
}

const XmlElement& XmlElement::operator()(const char* name, std::string& field) const {
  if (const auto found = attributes.find(name); found != attributes.end()) field = found->second;
  return *this;
}

std::vector<XmlElement> LoadXmlElements(const std::string& path) {
  if (path.empty()) return {};
  const std::string text = engine::ReadText(path);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    const auto end = text.begin() + std::min(result.offset, std::ssize(text));
    throw engine::Error("{}.xml:{}: {}", path, std::count(text.begin(), end, '\n') + 1, result.description());
  }
  std::vector<XmlElement> elements;
  for (const pugi::xml_node child : document.document_element()) {
    // Comments and text between elements are skipped and not counted, so record numbers start at 1
    // and follow the elements alone.
    if (child.type() != pugi::node_element) continue;
    XmlElement element{fmt::format("{}.xml, record {}", path, elements.size() + 1)};
    for (const auto attribute : child.attributes())
      element.attributes.emplace(attribute.name(), attribute.value());
    elements.push_back(std::move(element));
  }
  return elements;
}

}  // namespace data
