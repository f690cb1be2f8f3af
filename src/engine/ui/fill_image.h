#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

/// Shows only a share of the rectangular picture on its object: a wedge, or a strip from one side.
class FillImage : public Component {
public:
    enum class Method { clockwiseFromTop, fromLeft, fromBottom };
    BOOST_DESCRIBE_NESTED_ENUM(Method, clockwiseFromTop, fromLeft, fromBottom)

    Method method = Method::clockwiseFromTop;
    float fillAmount = 1; ///< From 0 to 1. Change it through `setFillAmount`.
    COMPONENT(FillImage, Component, method, fillAmount)

    void setFillAmount(float amount);

protected:
    void whenStarted() override { setFillAmount(fillAmount); }
    void copyStateFrom(const Component& original) override {
        whole = static_cast<const FillImage&>(original).whole;
    }

private:
    Mesh whole; ///< The picture's quad, as it was before the first cut.
};
