// Test fixture: the repository singleton of the test sketches.
#pragma once
#include "api_h/repository/x_base_repository.h"
#include "entity/x_test_sketch_entity.h"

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
