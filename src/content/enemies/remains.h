// The loose pieces of the figures that can come apart: models/figures/remains_NAME.glb.
#pragma once

#include "content/enemies/figure.h"

namespace content {

std::string RemainsPath(const std::string& figure);  // of its pooled template
void RegisterRemains(const std::string& figure);

// Lets the mesh `part` fly off from `bone` when it is shot off, if the figure has loose pieces.
void MakeSeverable(const Figure& figure, const std::string& part, std::string_view bone);

}  // namespace content
