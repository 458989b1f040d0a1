// Test fixture: the repository singleton of the test sketches.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "entity/x_test_sketch_entity.h"

// Compiled once, in x_test_sketch_repository.cpp.
extern template class qav::core::XBaseRepository<qav::test::XTestSketchEntity>;

namespace qav::test {

// Singleton repository of XTestSketchEntity; only the generic members.
class XTestSketchRepository : public qav::core::XBaseRepository<XTestSketchEntity>
{
public:
    ~XTestSketchRepository() override;
    static XTestSketchRepository& GetRepository();

private:
    XTestSketchRepository();
};

} // namespace qav::test
