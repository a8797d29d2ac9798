#include "platform/render/mesh_cache.h"

#include "platform/graphics/graphic.h"
#include "platform/ui/primitive_base.h"

namespace platform {

const MeshData& MeshCache::meshOf(Graphic& graphic) {
    if (!dynamic_cast<const PrimitiveBase*>(&graphic)) {
        scratch_.clear();
        graphic.populateMesh(scratch_);
        graphic.clearDirty();
        return scratch_;
    }
    // A new graphic at the address of a deleted one starts dirty, so a stale entry is rebuilt.
    Entry& entry = entries_[&graphic];
    entry.seen = true;
    const Rect rect = graphic.rect();
    if (graphic.isDirty() || entry.rect != rect || entry.color != graphic.color) {
        entry.mesh.clear();
        graphic.populateMesh(entry.mesh);
        entry.rect = rect;
        entry.color = graphic.color;
        graphic.clearDirty();
    }
    return entry.mesh;
}

void MeshCache::endFrame() {
    std::erase_if(entries_, [](auto& kv) { return !kv.second.seen; });
    for (auto& [graphic, entry] : entries_) {
        entry.seen = false;
    }
}

} // namespace platform
