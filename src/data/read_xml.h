// Reads a table: each child of the XML root is a record, whose attributes are named like its fields.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace data {

// One child of the root. Calling it fills a field from the attribute of that name, if there is one; a text
// that does not convert throws `engine::Error` with the file, the record and the field.
struct XmlElement {
  std::string where;
  std::map<std::string, std::string> attributes;

  const XmlElement& operator()(const char* name, int& field) const;
  const XmlElement& operator()(const char* name, float& field) const;
  const XmlElement& operator()(const char* name, std::string& field) const;
};

// Nothing for an empty path.
std::vector<XmlElement> LoadXmlElements(const std::string& path);

template <typename T>
class ReadXML {
 public:
  static std::vector<T> ReadElements(const std::string& path) {
    SetXmlPath(path);
    std::vector<T> records;
    for (const XmlElement& element : LoadXML()) records.push_back(ReadElement(element));
    return records;
  }

  static T ReadElement(const XmlElement& xml) {
    T target = CreateInitiate();
    target.Fields(xml);
    return target;
  }

  static void SetXmlPath(const std::string& p) { engine::Service<ReadXML>().path = p; }
  static std::vector<XmlElement> LoadXML() { return LoadXmlElements(engine::Service<ReadXML>().path); }
  static T CreateInitiate() { return {}; }

 private:
  std::string path;
};

class IReloadable {
 public:
  virtual ~IReloadable() = default;
  virtual void LoadData() = 0;
};

// A base for holders of records that can be read again.
template <typename T>
class BaseXml : public IReloadable {
 public:
  static T& mInstance() { return engine::Service<T>(); }
  void LoadData() override {}
};

}  // namespace data
