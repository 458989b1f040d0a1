// Test fixture: the repository singleton of the test sketches.
#include "repository/x_test_sketch_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::test::XTestSketchEntity)

namespace qav::test {

XTestSketchRepository::XTestSketchRepository() = default;
XTestSketchRepository::~XTestSketchRepository() = default;

XTestSketchRepository& XTestSketchRepository::GetRepository()
{
    static XTestSketchRepository repository;
    return repository;
}

} // namespace qav::test

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::test::XTestSketchEntity>;
