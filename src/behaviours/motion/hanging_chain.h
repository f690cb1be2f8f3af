#pragma once

#include "core/obj_base.h"

/// Builds a chain down from its object, and hangs the object's last child from the end of it.
class ObjectChains : public ObjBase {
public:
    int chainsNumber = 3;
    float chainMass = 0.01f;  ///< Of each link, and of the hung object unless that has a body.
    float chainDistance = 10; ///< From one link to the next.
    // Templates with a `Body`, used by turns.
    std::string chainName1 = "chain1";
    std::string chainName2 = "chain2";
    COMPONENT(ObjectChains, ObjBase, chainsNumber, chainMass, chainDistance, chainName1, chainName2)

protected:
    void whenCreated() override;
    void copyStateFrom(const Component& original) override;

private:
    void addLink(const std::string& templateName);
    void hangCore();

    std::vector<Ref<Object>> chains;
    Ref<Object> coreObject;
    Ref<Object> chainLast;
    bool isBuilt = false; ///< A copy comes with the chain of its original.
};
