/*
 * Turns the bytes of a navigation tile into a Detour mesh that owns them. copyOf puts outside
 * bytes into Detour's allocation, and loadNavTile checks the length against the header before
 * handing the tile to the mesh. Ownership passes from the NavTile to the mesh only once init has
 * succeeded.
 */
#include "engine/nav/nav_tile.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cstdint>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>
#include <new>
#include <utility>

namespace engine {

namespace {

// The length Detour reads from a tile with this header, each part padded to four bytes as
// dtCreateNavMeshData writes it; -1 for counts below zero. Detour itself trusts the header.
std::int64_t tileLength(const dtMeshHeader& header) {
    const std::initializer_list<std::pair<std::size_t, int>> parts = {
        {sizeof(float) * 3, header.vertCount},       {sizeof(dtPoly), header.polyCount},
        {sizeof(dtLink), header.maxLinkCount},       {sizeof(dtPolyDetail), header.detailMeshCount},
        {sizeof(float) * 3, header.detailVertCount}, {sizeof(unsigned char) * 4, header.detailTriCount},
        {sizeof(dtBVNode), header.bvNodeCount},      {sizeof(dtOffMeshConnection), header.offMeshConCount},
    };
    std::int64_t length = dtAlign4(sizeof(dtMeshHeader));
    for (const auto& [size, count] : parts) {
        // The -1 can't equal a tile size, so loadNavTile refuses such a header.
        if (count < 0) {
            return -1;
        }
        // Rounds up to four: 10 bytes give 13 / 4 * 4 = 12. The 64-bit product keeps large counts
        // from overflowing an int.
        length += (static_cast<std::int64_t>(size) * count + 3) / 4 * 4;
    }
    return length;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

void NavTileDataDeleter::operator()(unsigned char* data) const { dtFree(data); }

NavTile NavTile::copyOf(std::span<const unsigned char> bytes) {
    NavTile tile;
    // Stays without data, which loadNavTile reports as a problem instead of throwing.
    if (bytes.empty()) {
        return tile;
    }
    // Must come from dtAlloc, because both the tile's deleter and the mesh release it with dtFree.
    tile.data.reset(static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM)));
    if (!tile.data) {
        throw std::bad_alloc();
    }
    std::memcpy(tile.data.get(), bytes.data(), bytes.size());
    tile.size = static_cast<int>(bytes.size());
    return tile;
}

std::optional<LoadedNavMesh> loadNavTile(NavTile tile, std::string& problem) {
    // The size is tested before the header is read, so tileLength sees a whole header.
    if (!tile.data || tile.size < static_cast<int>(sizeof(dtMeshHeader)) ||
        tileLength(*reinterpret_cast<const dtMeshHeader*>(tile.data.get())) != tile.size) {
        problem = "the navigation data is cut short or too long for its header";
        return std::nullopt;
    }
    const auto& header = *reinterpret_cast<const dtMeshHeader*>(tile.data.get());
    LoadedNavMesh loaded;
    loaded.boundsMin = glm::make_vec3(header.bmin);
    loaded.boundsMax = glm::make_vec3(header.bmax);
    loaded.mesh.reset(dtAllocNavMesh());
    // The mesh frees the tile from the moment init succeeds; until then it is still ours.
    if (!loaded.mesh || dtStatusFailed(loaded.mesh->init(tile.data.get(), tile.size, DT_TILE_FREE_DATA))) {
        problem = "the navigation data could not be loaded";
        return std::nullopt;
    }
    // Without this release the tile and the mesh would both free the same bytes.
    tile.data.release();
    return loaded;
}

}  // namespace engine
