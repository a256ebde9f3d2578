#pragma once
// The map name: the internal model name the port libraries create their
// printer object for, from PrinterMap.ini [Map], the edition's name map, the
// F93 aliases and the variant names, passed at last through the command
// library's map-model transform.
#include <QString>
#include <functional>

class TOemClass;

// By the edition's NameMapMode: 1 its name map only, 2 PrinterMap.ini then
// its name map, else PrinterMap.ini only. An empty result becomes
// defaultName for the tool types "Mobile" and "Label".
QString GetPrinterMapName(const TOemClass& oem, const QString& name, const QString& defaultName);

// The map-model transform; by default the command library's. A null
// function restores the default.
using MapModelTransform = std::function<QString(const QString& name)>;
void SetMapModelTransform(MapModelTransform transform);
