#pragma once

#include "core/touch_object.h"

/// Switches the renderers and colliders of the object and all below it, on messages.
class ObjectHider : public TouchObject {
public:
    Sound hideAudio; ///< The tap sound stands in for either.
    Sound unhideAudio;
    bool hideOnAwake = false;
    std::string messageToSwitch;
    std::string messageToHide;
    std::string messageToUnhide;
    COMPONENT(ObjectHider, TouchObject, hideAudio, unhideAudio, hideOnAwake, messageToSwitch, messageToHide,
              messageToUnhide)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;

private:
    void setVisible(bool shown);
    void setVisibleAloud(bool shown);

    bool visible = true;
};

/// Peek-a-boo: the object fades and slides in and out after random times, until it is tapped.
class ObjectHideUnhide : public TouchObject {
public:
    bool startOnAwake = false;
    std::string messageToStart; ///< Starts or resumes.
    float visibleTimeMin = 1;   ///< Seconds, as are the next four.
    float visibleTimeMax = 3;
    float invisibleTimeMin = 3;
    float invisibleTimeMax = 5;
    float fadeTime = 0.5f;
    Vec3 hideVector; ///< From the visible place to the hidden one, in the parent's space.
    bool hideFirst = true;
    COMPONENT(ObjectHideUnhide, TouchObject, startOnAwake, messageToStart, visibleTimeMin, visibleTimeMax,
              invisibleTimeMin, invisibleTimeMax, fadeTime, hideVector, hideFirst, Play, Stop)

    /// A change that fell due while it was stopped happens at once.
    void Play();
    /// Halts it where it is, also halfway.
    void Stop();
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override { Stop(); }
    void Update_This() override;

private:
    void scheduleAppearance();
    void scheduleHiding(float extraSeconds);
    void makeVisible();
    void makeInvisible(float seconds);
    void makeVisibleComplete();
    void makeInvisibleComplete();
    /// Gives the goal of a move from one place to the other.
    Vec3 setOutBy(Vec3 way);

    float nextVisibleTime = -1; ///< Negative when it is not what comes next.
    float nextInvisibleTime = -1;
    float alphaMax = 1;
    bool stopped = true;
    std::optional<Vec3> unreachedPlace; ///< The goal of a move that is under way or was halted.
};

/// Shows the pictures of the object and all below it only once it has grown near enough to be made
/// out, as a bonus does that comes out of the distance: a speck on the horizon would only lie small
/// and lost among what comes with it.
class ShowWhenNear : public ObjBase {
public:
    float nearScale = 0; ///< Of the object's world scale along x, from which it shows.
    COMPONENT(ShowWhenNear, ObjBase, nearScale)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    bool isNear() const;
    void show(bool near);

    bool shown = true;
};
