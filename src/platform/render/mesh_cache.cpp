/*
 * Hands out a graphic's mesh, either rebuilt into shared scratch storage on each call or kept in
 * an entry per graphic until something it was made from changes. One counter numbers plain and
 * feathered makings alike, so a revision also tells the two forms apart. A scratch result lasts
 * only until the next graphic that keeps no mesh is asked for.
 */
#include "platform/render/mesh_cache.h"

#include "platform/graphics/graphic.h"
#include "platform/render/edge_feather.h"

namespace platform {

const MeshData& MeshCache::meshOf(Graphic& graphic, float fringe) {
    lastRevision_ = 0;
    if (!graphic.keepsMesh()) {
        scratch_.clear();
        graphic.populateMesh(scratch_);
        graphic.clearDirty();
        if (fringe <= 0) {
            return scratch_;
        }
        featherEdges(scratch_, fringe, featheredScratch_);
        return featheredScratch_;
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
        // Marks the feathered copy stale, so the next call with a fringe remakes it from the new
        // mesh.
        entry.fringe = 0;
        entry.revision = ++revisions_;
        graphic.clearDirty();
    }
    if (fringe <= 0) {
        lastRevision_ = entry.revision;
        return entry.mesh;
    }
    if (entry.fringe != fringe) {
        featherEdges(entry.mesh, fringe, entry.feathered);
        entry.fringe = fringe;
        entry.featheredRevision = ++revisions_;
    }
    lastRevision_ = entry.featheredRevision;
    return entry.feathered;
}

void MeshCache::endFrame() {
    // Must run before the flags are reset, or every entry would be erased.
    std::erase_if(entries_, [](auto& kv) { return !kv.second.seen; });
    for (auto& [graphic, entry] : entries_) {
        entry.seen = false;
    }
}

} // namespace platform
