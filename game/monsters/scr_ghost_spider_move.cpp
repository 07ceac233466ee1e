/*
 * Moves a spider through three states, chosen anew in each physics step from onGround and the
 * thread: crawling, lowering itself, or falling freely. Trigger contacts change the state: the
 * floor makes it land, and an explosion can switch its thread off. The thread object's active flag
 * is itself the state, so switching it off elsewhere also starts a fall. Damage is handed to
 * scr_ghost_spider_main on the same object, and onEnable returns a reused spider to hanging.
 */
#include "game/monsters/scr_ghost_spider_move.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_explosionRadius.h"
#include "game/monsters/scr_ghost_spider_main.h"

namespace {
// Flags on two different animators: the first belongs to the spider's own, the second to the one
// on its swing parent.
constexpr const char* kSpiderOnGround = "spider_onGround";
constexpr const char* kSwingOnGround = "onGround";
constexpr float kFallGravity = 2;
}  // namespace

void scr_ghost_spider_move::describe(eng::TypeBuilder<scr_ghost_spider_move>& b) {
  using S = scr_ghost_spider_move;
  b.field("dancing", &S::dancing)
      .field("hangingSpeed", &S::hangingSpeed)
      .field("crawlingSpeed", &S::crawlingSpeed)
      .field("thread", &S::thread)
      .field("leg", &S::leg);
}

void scr_ghost_spider_move::onCreate() {
  if (leg) audSrc = leg->getComponent<eng::AudioSource>();
  rb = gameObject().getComponent<eng::Rigidbody2D>();
  if (rb) rb->gravityScale = 0;
  scriptGhostSpiderMain = gameObject().getComponent<scr_ghost_spider_main>();
  if (dancing && transform().parent()) {
    swingAnim = transform().parent()->gameObject().getComponent<eng::Animator>();
    if (swingAnim) swingAnim->setBool(kSwingOnGround, false);
  }
  spiderAnim = gameObject().getComponent<eng::Animator>();
  if (spiderAnim) spiderAnim->setBool(kSpiderOnGround, false);
}

void scr_ghost_spider_move::crawlingSound(bool on) {
  if (!audSrc) return;
  // The crawl asks for the sound in every physics step, so a sound already playing is left alone
  // rather than restarted.
  if (!on) {
    audSrc->stop();
  } else if (!audSrc->isPlaying()) {
    audSrc->setLoop(true);
    audSrc->play();
  }
}

void scr_ghost_spider_move::onEnable() {
  crawlingSound(false);
  if (spiderAnim) spiderAnim->setBool(kSpiderOnGround, false);
  if (rb) rb->gravityScale = 0;
  onGround = false;
  if (thread) thread->setActive(true);
  // Crawl towards the middle and face that way.
  eng::Vec3 s = transform().localScale();
  // World x decides: at x = 3 reverseVal is -1 and the x scale negative, so it crawls left; at x =
  // -3, or exactly 0, it goes right.
  if (transform().position().x > 0) {
    reverseVal = -1;
    if (s.x > 0) s.x = -s.x;
  } else {
    reverseVal = 1;
    if (s.x < 0) s.x = -s.x;
  }
  transform().setLocalScale(s);
  // Varies the descent per life: the default 40 gives 36 to 44. A hangingSpeed below 4 could give
  // a negative value, which would lift the spider instead.
  tempHangingSpeed = eng::Random::range(hangingSpeed - 4, hangingSpeed + 4);
  if (swingAnim) swingAnim->setBool(kSwingOnGround, false);
}

void scr_ghost_spider_move::onPhysicsStep() {
  if (!rb) return;
  const float step = eng::Time::fixedStep();
  const float slowmo = scr_sceneManager::slowmoSettings;
  const float rot = transform().rotation();
  if (onGround) {
    // The step length is a factor in a velocity here, so speeds depend on it: with a 0.02 s step
    // and slowmo at 1, a crawlingSpeed of 60 gives 1.2 units a second.
    rb->setVelocity(monsters::rotationRight(rot) * (crawlingSpeed * slowmo * step * reverseVal));
    crawlingSound(true);
  } else if (thread && thread->activeSelf()) {
    rb->setVelocity(monsters::rotationUp(rot) * (tempHangingSpeed * -1 * slowmo * step));
  } else {
    // The velocity is not touched here, so the fall starts from the speed of the descent and
    // gravity adds to it.
    rb->gravityScale = kFallGravity;
    // Upright in the world: a swinging spider's parent stops where it was and may be tilted.
    transform().setRotation(0);
    if (swingAnim) swingAnim->setBool(kSwingOnGround, true);
  }
}

void scr_ghost_spider_move::land() {
  onGround = true;
  if (thread) thread->setActive(false);
  if (rb) {
    rb->gravityScale = 0;
    rb->setVelocity({0, 0});
  }
  eng::Vec3 p = transform().position();
  // Snaps to one height, so however deep the contact was, each spider crawls on the same line.
  // Gravity and speed were cleared above so that the fall does not carry on through it.
  p.y = kFloorLine;
  transform().setPosition(p);
  if (spiderAnim) spiderAnim->setBool(kSpiderOnGround, true);
  if (swingAnim) swingAnim->setBool(kSwingOnGround, true);
}

void scr_ghost_spider_move::explode(eng::GameObject& ring) {
  auto* radius = ring.getComponent<scr_explosionRadius>();
  if (!radius || !radius->isActiveAndEnabled()) return;
  explosionPower = radius->explosionPower;
  explo_hitVal = radius->minHitVal;
  // Measured before any push, so damage and direction come from where the spider was when the ring
  // touched it.
  const scr_explosionRadius::Blast blast = radius->blastAt(transform().position());
  direction = blast.away * blast.distance;
  if (scriptGhostSpiderMain) scriptGhostSpiderMain->HitByBullet(blast.damage);
  // A hanging spider is pushed in both axes and starts to fall in the next physics step. One
  // already falling takes the damage but no push.
  if (thread && thread->activeSelf()) {
    thread->setActive(false);
    transform().setPosition(transform().position() + eng::Vec3(blast.away * blast.push));
  }
  if (onGround) {
    eng::Vec3 p = transform().position();
    // Sideways only, to stay on the floor line: with away (0.6, 0.8) and push 2, x grows by 1.2
    // and y is unchanged.
    p.x += blast.away.x * blast.push;
    transform().setPosition(p);
  }
  // The bomb that made the ring is spent.
  radius->spend();
}

void scr_ghost_spider_move::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  eng::GameObject& o = other.gameObject();
  // Tag and name must both match, so other colliders with the room tag do not count as a landing.
  if (o.tag() == monsters::kTagRoom && o.name() == monsters::kFloorName)
    land();
  else if (o.tag() == monsters::kTagExplosionRadius)
    explode(o);
}
