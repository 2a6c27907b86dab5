#pragma once

namespace talmor {

// The name of the file system layer the program's database connections open their files through
// (registered with SQLite at the first call): the layer below SQLite's own, with the consecutive
// writes of a rollback journal handed on in one write. See VfsGiornale.cpp.
const char *vfsGiornale();

}  // namespace talmor
