#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "utility/scene/transform_extensions.h"

namespace Corvane {

struct SkinnedMeshRenderer {
  // The mesh's asset key.
  std::string sharedMesh;
  std::vector<Ref<Node>> bones;
  Ref<Node> rootBone;
};

// Dresses `source` in the mesh of `target`, matching the bones by name. A bone without a namesake throws.
namespace MeshHelper {

inline void AssignBones(SkinnedMeshRenderer& source, const SkinnedMeshRenderer& target,
                        const std::vector<Ref<Node>>& children) {
  std::vector<Ref<Node>> bones;
  for (const Ref<Node>& bone : target.bones) {
    const auto namesake = std::ranges::find(children, bone->Name(), &Node::Name);
    if (namesake == children.end()) throw std::out_of_range("No bone is named " + bone->Name());
    bones.push_back(*namesake);
  }
  source.sharedMesh = target.sharedMesh;
  source.bones = std::move(bones);
}

inline void UpdateMeshRenderer(SkinnedMeshRenderer& source, const SkinnedMeshRenderer& target) {
  AssignBones(source, target, source.bones);
}

inline void UpdateMeshRendererInChildren(SkinnedMeshRenderer& source, const SkinnedMeshRenderer& target) {
  std::vector<Ref<Node>> skeleton{source.rootBone};
  TransformUtility::FindAllInChildrenRecursive(*source.rootBone, [](const Node&) { return true; }, skeleton);
  AssignBones(source, target, skeleton);
}

}  // namespace MeshHelper
}  // namespace Corvane
