/*
 * Runs Box2D behind the engine's collider and body components, keeping a record for each
 * registered one. A step syncs bodies and fixtures with the components, applies forces, steps
 * Box2D, writes poses back, gathers contacts, compares them with the pairs that touched before and
 * then calls the hooks. Contacts need the new poses, and hooks come last because they may add or
 * remove components. Queries sync first too, in a cheaper form. Components and transforms use
 * degrees, Box2D radians, and scale lives in the fixtures since a body has none.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionCategories.h"
#include "engine/physics/PolygonShape.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

PhysicsWorld* g_current = nullptr;

// Box2D welds vertices closer than half a linear slop; pieces must stay clear of that.
constexpr float kMinEdge = 2 * b2_linearSlop;
constexpr float kMinArea = 1e-6f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType toB2(Rigidbody2D::BodyType t) {
  switch (t) {
    case Rigidbody2D::BodyType::Dynamic:
      return b2_dynamicBody;
    case Rigidbody2D::BodyType::Kinematic:
      return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

// The tolerance is absolute up to magnitude 1 and relative beyond it: values near 0.5 may differ
// by 0.00001, values near 1000 by 0.01.
bool near(float a, float b) {
  return std::fabs(a - b) <= 1e-5f * std::max({1.f, std::fabs(a), std::fabs(b)});
}

// Transform round trips through parents leave rounding noise that must not count as a move.
bool near(const Affine2& m, const Affine2& n) {
  return near(m.a, n.a) && near(m.b, n.b) && near(m.c, n.c) && near(m.d, n.d) && near(m.tx, n.tx) &&
         near(m.ty, n.ty);
}

// Rigid pose of a transform: what a body can represent (scale goes into the fixtures).
Affine2 rigidPose(const Transform& t) { return Affine2::trs(t.position().xy(), t.rotation(), {1, 1}); }

const char* kindName(ColliderShape::Kind k) {
  switch (k) {
    case ColliderShape::Kind::Box:
      return "BoxCollider2D";
    case ColliderShape::Kind::Circle:
      return "CircleCollider2D";
    case ColliderShape::Kind::Polygon:
      return "PolygonCollider2D";
  }
  return "collider";
}

std::string describeShapeError(const Collider& c, const ColliderShape& s) {
  std::string where =
      std::string(c.type() ? c.typeName() : kindName(s.kind)) + " on \"" + c.gameObject().path() + "\": ";
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      if (s.size.x < 0 || s.size.y < 0) return where + "size must not be negative";
      break;
    case ColliderShape::Kind::Circle:
      if (s.radius < 0) return where + "radius must not be negative";
      break;
    case ColliderShape::Kind::Polygon: {
      std::vector<std::vector<Vec2>> pieces;
      // Only the error text is wanted here; the pieces are thrown away. The limits are far smaller
      // than those in build() because the outline is still unscaled, so a tiny outline under a
      // large scale is not reported as malformed.
      std::string err = polygon::decompose(s.points, b2_maxPolygonVertices, 1e-6f, 1e-12f, pieces);
      if (!err.empty()) return where + "points: the outline " + err;
      break;
    }
  }
  return "";
}

}  // namespace

// Links a Box2D body to the object whose transform it follows. A record with a component lives
// until that component is removed; one without lives while `colliders` is above zero, and detach()
// drops it with the last of them.
struct BodyRecord {
  b2Body* body = nullptr;
  GameObject* owner = nullptr;
  Rigidbody2D* rb = nullptr;  // null: the static body of an object with colliders only
  // Version of the owner's transform that the body already agrees with. Any other version means
  // the object may have been moved from outside, and syncOnce() compares the poses.
  uint64_t seenVersion = 0;
  int colliders = 0;
  bool massDirty = true;
  bool proxiesDirty = false;  // a fixture's shape changed in place: its broad-phase box is stale
  float appliedMass = -1;
  Vec2 velocityBeforeStep;  // what contacts of the step report: the approach, not the bounce
};

// Remembers what a collider's fixtures were last built from, so that syncOnce() can decide between
// leaving them, carrying them and rebuilding them. The fixtures hold this record's address as user
// data, so it must not move in memory (hence the unique_ptr in Impl) and must outlive them.
struct ColliderRecord {
  Collider* collider = nullptr;
  std::shared_ptr<Collider*> alive;
  BodyRecord* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  bool built = false;  // fixtures match the values below
  bool seen = false;
  uint64_t seenVersion = 0;
  ColliderShape shape;
  Affine2 toBody;  // collider's local space to its body's frame
  // The convex pieces of the last build in the collider's local space, so that a collider that
  // only moves inside its body carries them instead of splitting its outline again.
  std::vector<std::vector<Vec2>> localPieces;
  bool trigger = false;
  float density = 0, friction = 0, bounciness = 0;
  bool validated = false;
  std::string reportedError;
  // The body epoch and transform version for which the body was last looked up. Epochs count from
  // 0, so the all-ones start matches none of them.
  uint64_t wantEpoch = ~0ull, wantVersion = 0;
};

namespace {

using PairKey = std::pair<uint64_t, uint64_t>;  // collider ids, lower first

PairKey keyOf(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

ColliderRecord* recordOf(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

struct Touch {
  std::shared_ptr<Collider*> a, b;  // a has the lower id
  bool trigger = false;
  std::vector<ContactPoint> points;  // normals from a towards b
  Vec2 normal;
};

struct ContactEvent {
  enum class Kind { Enter, Stay, Exit } kind;
  Touch touch;
};

}  // namespace

struct PhysicsWorld::Impl : b2ContactFilter {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;  // registration order
  std::unordered_map<const Collider*, ColliderRecord*> colliderIndex;
  std::vector<Rigidbody2D*> rigidbodies;  // registration order
  std::unordered_map<const Rigidbody2D*, BodyRecord*> rbIndex;
  std::unordered_map<const GameObject*, BodyRecord*> rbByObject;  // the first registered one
  uint64_t rbEpoch = 0;        // bumped when a body component comes or goes
  uint64_t registrations = 0;  // bumped when a collider or body component comes or goes
  size_t fixtureBuilds = 0;
  // What the last sync saw: a query with neither changed since has nothing to bring in line.
  uint64_t syncedClock = ~uint64_t{0};
  // Registrations count from 0, so this start value cannot match and the first sync is not
  // skipped.
  uint64_t syncedRegistrations = ~uint64_t{0};
  std::unordered_map<const GameObject*, BodyRecord*> staticIndex;
  std::set<PairKey> ignored;
  // The pairs that touched after the last step. The order by key is what lets diff() compare it
  // with the new pairs in one pass.
  std::map<PairKey, Touch> touching;
  // Exits raised while hooks are running. dispatch() delivers them after the step's own events.
  std::vector<ContactEvent> queued;
  std::vector<b2Fixture*> stillFixtures;   // scratch of gatherContacts
  std::vector<std::vector<Vec2>> carried;  // scratch of carry
  int dispatchDepth = 0;
  bool unloading = false;

  Impl() {
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
  }

  // Box2D asks this before it makes a contact. Its own category and mask test goes first, and the
  // set of ignored pairs is searched only when it holds something.
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
    if (ignored.empty()) return true;
    ColliderRecord* a = recordOf(fa);
    ColliderRecord* b = recordOf(fb);
    return !a || !b || !ignored.count(keyOf(a->collider->physicsId(), b->collider->physicsId()));
  }

  bool isIgnored(const ColliderRecord& a, const ColliderRecord& b) const {
    return !ignored.empty() && ignored.count(keyOf(a.collider->physicsId(), b.collider->physicsId()));
  }

  // ---- bodies -------------------------------------------------------------------------

  BodyRecord* makeBody(GameObject& owner, Rigidbody2D* rb) {
    // Creates and stores the record only. The caller must enter it in rbIndex or staticIndex,
    // because dropBody() and the lookups rely on those maps.
    auto rec = std::make_unique<BodyRecord>();
    rec->owner = &owner;
    rec->rb = rb;
    const Transform& t = owner.transform();
    b2BodyDef d;
    d.type = rb ? toB2(rb->type()) : b2_staticBody;
    d.position = toB2(t.position().xy());
    d.angle = t.rotation() * kDegToRad;
    d.allowSleep = false;
    d.awake = true;
    if (rb) {
      d.gravityScale = rb->gravityScale;
      d.fixedRotation = rb->fixedRotation;
      d.linearDamping = rb->linearDamping;
      d.angularDamping = rb->angularDamping;
      d.linearVelocity = toB2(rb->velocity_);
      d.angularVelocity = rb->angularVelocity_ * kDegToRad;
    }
    rec->body = world.CreateBody(&d);
    // The body starts at the transform's pose, so this version counts as seen and the next sync
    // does not set the pose again.
    rec->seenVersion = t.version();
    BodyRecord* raw = rec.get();
    bodies.push_back(std::move(rec));
    return raw;
  }

  // Destroying a Box2D body frees its fixtures, so collider records that point to it give up their
  // fixture pointers first. Their null body makes the next sync look for a new one. The record is
  // freed last, so the caller must not read through `rec` afterwards.
  void dropBody(BodyRecord* rec) {
    for (auto& c : colliders)
      if (c->body == rec) {
        c->body = nullptr;
        c->fixtures.clear();  // owned by the body
        c->built = false;
      }
    world.DestroyBody(rec->body);
    if (rec->rb)
      rbIndex.erase(rec->rb);
    else
      staticIndex.erase(rec->owner);
    std::erase_if(bodies, [rec](const std::unique_ptr<BodyRecord>& b) { return b.get() == rec; });
  }

  BodyRecord* staticBodyOf(GameObject& o) {
    auto it = staticIndex.find(&o);
    if (it != staticIndex.end()) return it->second;
    BodyRecord* rec = makeBody(o, nullptr);
    staticIndex[&o] = rec;
    return rec;
  }

  // Climbs from the collider's object towards the root and takes the first object that has a
  // registered body. Only when there is none does the collider get its own object's static body,
  // which is created on first need.
  BodyRecord* wantedBody(Collider& c) {
    if (!rbByObject.empty())
      for (GameObject* o = &c.gameObject(); o; o = o->parent())
        if (auto it = rbByObject.find(o); it != rbByObject.end()) return it->second;
    return staticBodyOf(c.gameObject());
  }

  void applyBodySettings(BodyRecord& rec) {
    Rigidbody2D& rb = *rec.rb;
    b2Body* b = rec.body;
    b2BodyType type = toB2(rb.type());
    if (b->GetType() != type) {
      b->SetType(type);
      // Changing the type or the fixed rotation makes Box2D recompute the mass from the fixtures,
      // which discards the component's mass; applyMass() has to put it back.
      rec.massDirty = true;
    }
    if (b->GetGravityScale() != rb.gravityScale) b->SetGravityScale(rb.gravityScale);
    if (b->IsFixedRotation() != rb.fixedRotation) {
      b->SetFixedRotation(rb.fixedRotation);
      rec.massDirty = true;
    }
    if (b->GetLinearDamping() != rb.linearDamping) b->SetLinearDamping(rb.linearDamping);
    if (b->GetAngularDamping() != rb.angularDamping) b->SetAngularDamping(rb.angularDamping);
    if (rec.appliedMass != rb.mass) rec.massDirty = true;
  }

  void applyMass(BodyRecord& rec) {
    rec.massDirty = false;
    float mass = rec.rb ? rec.rb->mass : 0;
    bool changed = rec.appliedMass != mass;
    rec.appliedMass = mass;
    b2Body* b = rec.body;
    if (b->GetType() != b2_dynamicBody) return;
    // Starts again from the mass given by the fixtures' densities. Scaling the values of an
    // earlier call instead would lose any change in the fixtures since then.
    b->ResetMassData();
    if (mass < 0) {
      if (changed)
        Log::error("Rigidbody2D on \"" + rec.owner->path() +
                   "\": mass must not be negative; using the colliders' own");
      return;
    }
    // Zero leaves the mass to the colliders' densities, which the reset has just applied.
    if (mass == 0) return;
    b2MassData md;
    b->GetMassData(&md);
    // Fixtures that weigh 2 with inertia 0.5, under a wanted mass of 6, give k = 3 and inertia
    // 1.5. If the fixtures weigh nothing there is no ratio to take, and the inertia stays as it
    // is.
    float k = md.mass > 0 ? mass / md.mass : 1;
    md.mass = mass;
    md.I *= k;  // same mass distribution, so the rotational inertia scales with the mass
    b->SetMassData(&md);
  }

  // ---- fixtures -----------------------------------------------------------------------

  void destroyFixtures(ColliderRecord& cr) {
    // When the body was dropped it took the fixtures with it and left `body` null, so only the
    // list is cleared. Otherwise the body loses part of its mass here and is marked for
    // applyMass().
    if (cr.body)
      for (b2Fixture* f : cr.fixtures) cr.body->body->DestroyFixture(f);
    cr.fixtures.clear();
    cr.built = false;
    if (cr.body) cr.body->massDirty = true;
  }

  // The fixtures go while the body is still known, and only then is the link cut. A static body
  // shared by two colliders survives the first detach and is dropped by the second; the body of a
  // component stays even when it has no colliders.
  void detach(ColliderRecord& cr) {
    destroyFixtures(cr);
    BodyRecord* old = cr.body;
    cr.body = nullptr;
    if (old && --old->colliders == 0 && !old->rb) dropBody(old);
  }

  // Reports bad values once, when they change; building then makes what it can of them.
  static void validate(ColliderRecord& cr, const ColliderShape& s) {
    cr.validated = true;
    std::string err = describeShapeError(*cr.collider, s);
    // A message is not repeated while it stays the same. Once the values are good the stored text
    // becomes empty, so the same mistake made later is logged again.
    if (err == cr.reportedError) return;
    cr.reportedError = err;
    if (!err.empty()) Log::error(err);
  }

  static b2Filter filterOf(const Collider& c) {
    b2Filter f;
    try {
      f.categoryBits = CollisionCategories::bit(c.category);
      f.maskBits = CollisionCategories::mask(c.mask).bits;
    } catch (const std::invalid_argument& e) {
      Log::error(std::string(c.type() ? c.typeName() : "collider") + " on \"" + c.gameObject().path() +
                 "\": " + e.what() + "; it stays in the default category");
      // The defaults of b2Filter are category bit 1, which is the bit "default" holds as the first
      // name in the table, and a mask that meets everything.
      f = b2Filter();
    }
    return f;
  }

  // Works from the values stored in the record, so syncOnce() must fill those in first. New
  // fixtures start without contacts. `built` is set even if a degenerate shape yields no fixture;
  // otherwise each sync would try again.
  void build(ColliderRecord& cr) {
    destroyFixtures(cr);
    ++fixtureBuilds;
    cr.built = true;
    cr.localPieces.clear();
    const ColliderShape& s = cr.shape;
    b2FixtureDef fd;
    fd.isSensor = cr.trigger;
    fd.density = std::max(0.f, cr.density);
    fd.friction = std::max(0.f, cr.friction);
    fd.restitution = std::max(0.f, cr.bounciness);
    fd.filter = filterOf(*cr.collider);
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&cr);
    b2Body* body = cr.body->body;
    const Affine2& m = cr.toBody;

    if (s.kind == ColliderShape::Kind::Circle) {
      // The two lengths are the scale along each axis. Under a scale of 2 by 0.5, a radius of 0.5
      // becomes 0.5 * 2 = 1.
      float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
      float r = s.radius * scale;
      // Written as a negation so that NaN is turned away along with zero and negative radii.
      if (!(r > 0)) return;
      b2CircleShape circle;
      circle.m_p = toB2(m.apply(s.offset));
      circle.m_radius = r;
      fd.shape = &circle;
      cr.fixtures.push_back(body->CreateFixture(&fd));
      return;
    }
    std::vector<Vec2> outline;
    if (s.kind == ColliderShape::Kind::Box) {
      Vec2 h{std::fabs(s.size.x) / 2, std::fabs(s.size.y) / 2};
      for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        outline.push_back(m.apply(s.offset + corner));
    } else {
      for (Vec2 p : s.points) outline.push_back(m.apply(s.offset + p));
    }
    // A mirroring scale turns the outline clockwise; decompose() restores the winding.
    std::vector<std::vector<Vec2>> pieces;
    // Split after scaling, in the body's frame, so that the edge and area limits apply to the
    // sizes Box2D will see. Box2D polygons must be convex and have a limited number of corners, so
    // one outline may become several fixtures.
    polygon::decompose(outline, b2_maxPolygonVertices, kMinEdge, kMinArea, pieces);
    const Affine2 toLocal = m.inverse();
    for (auto& piece : pieces) {
      auto& local = cr.localPieces.emplace_back();
      for (Vec2 p : piece) local.push_back(toLocal.apply(p));
      b2Vec2 v[b2_maxPolygonVertices];
      for (size_t i = 0; i < piece.size(); ++i) v[i] = toB2(piece[i]);
      b2PolygonShape poly;
      poly.Set(v, static_cast<int32>(piece.size()));
      fd.shape = &poly;
      cr.fixtures.push_back(body->CreateFixture(&fd));
    }
  }

  // Moves the fixtures of a collider that moved inside its body to its new place in the body's
  // frame, keeping their contacts: a rebuild would end and restart every touch and split the
  // outline again. False when the carried pieces would be degenerate; the caller rebuilds then.
  bool carry(ColliderRecord& cr, const Affine2& toBody) {
    if (!cr.built || !cr.body) return false;
    const ColliderShape& s = cr.shape;
    if (s.kind == ColliderShape::Kind::Circle) {
      // A circle whose radius came out as zero has no fixture to move; only a rebuild can give it
      // one.
      if (cr.fixtures.size() != 1) return false;
      float r = s.radius * std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
      if (!(r > 0)) return false;
      auto* circle = static_cast<b2CircleShape*>(cr.fixtures[0]->GetShape());
      circle->m_p = toB2(toBody.apply(s.offset));
      circle->m_radius = r;
    } else {
      if (cr.fixtures.size() != cr.localPieces.size()) return false;
      std::vector<std::vector<Vec2>>& moved = carried;
      // The scratch list grows but does not shrink, so the loops below count by localPieces;
      // entries past that number are left over from other colliders.
      if (moved.size() < cr.localPieces.size()) moved.resize(cr.localPieces.size());
      // Every piece is moved and checked before the first fixture is touched, so returning false
      // leaves the old fixtures whole for the rebuild.
      for (size_t i = 0; i < cr.localPieces.size(); ++i) {
        auto& piece = moved[i];
        piece.clear();
        for (Vec2 p : cr.localPieces[i]) piece.push_back(toBody.apply(p));
        if (polygon::signedArea(piece) < 0) std::reverse(piece.begin(), piece.end());  // mirrored
        if (polygon::signedArea(piece) < kMinArea || !polygon::isClean(piece, kMinEdge) ||
            !polygon::isConvex(piece))
          return false;
      }
      for (size_t i = 0; i < cr.localPieces.size(); ++i) {
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t k = 0; k < moved[i].size(); ++k) v[k] = toB2(moved[i][k]);
        static_cast<b2PolygonShape*>(cr.fixtures[i]->GetShape())->Set(v, static_cast<int32>(moved[i].size()));
      }
    }
    // Writing into a shape goes past Box2D, which keeps the old centre of mass and the old
    // broad-phase boxes. The two flags make syncOnce() bring both up to date.
    cr.body->massDirty = true;
    cr.body->proxiesDirty = true;
    return true;
  }

  // Brings bodies and fixtures in line with the components and transforms. Never called
  // while Box2D is stepping, so the world is unlocked. Before a step everything is compared;
  // before a query only colliders whose transforms moved are looked at (body settings and
  // shape fields edited in place take effect at the next step).
  void sync(bool beforeStep) {
    if (!beforeStep && Transform::clock() == syncedClock && registrations == syncedRegistrations) return;
    syncOnce(beforeStep);
    syncedClock = Transform::clock();
    syncedRegistrations = registrations;
  }

  void syncOnce(bool beforeStep) {
    if (beforeStep)
      for (Rigidbody2D* rb : rigidbodies) applyBodySettings(*rbIndex.at(rb));
    for (auto& up : colliders) {
      ColliderRecord& cr = *up;
      Collider& c = *cr.collider;
      uint64_t v = c.transform().version();
      if (!beforeStep && cr.built && cr.seen && v == cr.seenVersion && cr.wantEpoch == rbEpoch) continue;
      // The body can only change when bodies come or go, or the hierarchy (hence version) does.
      BodyRecord* want = cr.body;
      if (!want || cr.wantEpoch != rbEpoch || cr.wantVersion != v) {
        want = wantedBody(c);
        cr.wantEpoch = rbEpoch;
        cr.wantVersion = v;
      }
      if (cr.body != want) {
        // wantedBody() may add a body and detach() may drop one. Both change `bodies`, which is
        // why this loop walks the colliders and the bodies get their own loops afterwards.
        detach(cr);
        cr.body = want;
        ++want->colliders;
      }
      ColliderShape shape = c.shape();
      bool same = cr.built && shape == cr.shape && c.isTrigger == cr.trigger && c.density == cr.density &&
                  c.friction == cr.friction && c.bounciness == cr.bounciness;
      if (same && cr.seen && v == cr.seenVersion) continue;
      cr.seen = true;
      cr.seenVersion = v;
      // With the body at (10, 0) and the collider's object at (12, 0) with scale 2, both
      // unrotated, toBody scales by 2 and shifts by (2, 0). A scale on the body's own object also
      // ends up here, because rigidPose() leaves it out.
      Affine2 toBody = rigidPose(want->owner->transform()).inverse() * c.transform().worldMatrix();
      // A collider that moved along with its body keeps its place in the body's frame, so after a
      // step most of the work ends here.
      if (same && near(toBody, cr.toBody)) continue;
      // Only the placement differs, so the existing fixtures can be moved. A changed shape,
      // trigger flag or material goes on to a rebuild.
      if (same && carry(cr, toBody)) {
        cr.toBody = toBody;
        continue;
      }
      // Needs the previous shape for its comparison, so it runs before the new one is stored.
      if (!cr.validated || !(shape == cr.shape)) validate(cr, shape);
      cr.shape = std::move(shape);
      cr.toBody = toBody;
      cr.trigger = c.isTrigger;
      cr.density = c.density;
      cr.friction = c.friction;
      cr.bounciness = c.bounciness;
      build(cr);
    }
    for (auto& b : bodies) {
      const Transform& t = b->owner->transform();
      uint64_t v = t.version();
      if (v == b->seenVersion) continue;
      b->seenVersion = v;
      b2Vec2 p = toB2(t.position().xy());
      float angle = t.rotation() * kDegToRad;
      const b2Vec2& cur = b->body->GetPosition();
      // A pose within the tolerance is left alone, so the body keeps its exact simulated position
      // instead of a copy that was rounded on its way through the transform.
      if (near(cur.x, p.x) && near(cur.y, p.y) && near(b->body->GetAngle(), angle)) continue;
      b->body->SetTransform(p, angle);
      b->body->SetAwake(true);
      // SetTransform() has just refitted the boxes of all the body's fixtures, so the next loop
      // can pass over this body.
      b->proxiesDirty = false;
    }
    // Setting the pose it has refits the broad-phase boxes of the shapes changed in place.
    for (auto& b : bodies)
      if (b->proxiesDirty) {
        b->body->SetTransform(b->body->GetPosition(), b->body->GetAngle());
        b->proxiesDirty = false;
      }
    // Mass comes last, when the fixtures of this sync are in place; computed earlier it would miss
    // those built afterwards.
    for (auto& b : bodies)
      if (b->massDirty) applyMass(*b);
  }

  void applyForces() {
    for (Rigidbody2D* rb : rigidbodies) {
      b2Body* b = rbIndex.at(rb)->body;
      if (rb->force_ != Vec2{}) b->ApplyForceToCenter(toB2(rb->force_), true);
      if (rb->torque_ != 0) b->ApplyTorque(rb->torque_, true);
      if (rb->impulse_ != Vec2{}) b->ApplyLinearImpulseToCenter(toB2(rb->impulse_), true);
      // Forces and impulses count for one step. They are cleared for every registered body, even
      // where Box2D ignores them because the body is not dynamic, so they cannot pile up until its
      // type changes.
      rb->force_ = {};
      rb->torque_ = 0;
      rb->impulse_ = {};
    }
    // Read after the impulses, which change the velocity at once, and before the step, in which
    // the solver applies forces and collision response.
    for (auto& b : bodies) b->velocityBeforeStep = fromB2(b->body->GetLinearVelocity());
  }

  void writeBack() {
    for (auto& b : bodies) {
      // Static bodies are never moved by Box2D, so their transforms remain the source of the pose.
      if (!b->rb || b->body->GetType() == b2_staticBody) continue;
      Transform& t = b->owner->transform();
      Vec2 p = fromB2(b->body->GetPosition());
      float deg = b->body->GetAngle() * kRadToDeg;
      Vec3 cur = t.position();
      // Values within the tolerance are not written, so a body at rest leaves its transform
      // untouched. The z coordinate is kept, since Box2D knows nothing of it.
      if (!near(cur.x, p.x) || !near(cur.y, p.y)) t.setPosition({p.x, p.y, cur.z});
      if (!near(t.rotation(), deg)) t.setRotation(deg);
    }
    // After all of them: writing a parent moves its children's transforms too.
    for (auto& b : bodies) b->seenVersion = b->owner->transform().version();
  }

  // ---- contacts -----------------------------------------------------------------------

  static void add(std::map<PairKey, Touch>& now, ColliderRecord& x, ColliderRecord& y, bool trigger,
                  const b2WorldManifold* wm, int pointCount) {
    // Touches are stored from the lower id to the higher. If x has id 7 and y has id 3, y becomes
    // `a`, and the normal, which Box2D points from x to y, is turned round.
    bool flip = x.collider->physicsId() > y.collider->physicsId();
    ColliderRecord& a = flip ? y : x;
    ColliderRecord& b = flip ? x : y;
    auto [it, fresh] = now.try_emplace(keyOf(a.collider->physicsId(), b.collider->physicsId()));
    Touch& t = it->second;
    if (fresh) {
      t.a = a.alive;
      t.b = b.alive;
    }
    // A collider made of several pieces can have several contacts with the same partner. They
    // merge into one Touch, which is a trigger if any of them is, and which takes its main normal
    // from the first solid contact.
    t.trigger = t.trigger || trigger;
    if (!wm) return;
    Vec2 n = fromB2(wm->normal) * (flip ? -1.f : 1.f);
    if (t.points.empty()) t.normal = n;
    for (int i = 0; i < pointCount; ++i) t.points.push_back({fromB2(wm->points[i]), n, wm->separations[i]});
  }

  std::map<PairKey, Touch> gatherContacts() {
    std::map<PairKey, Touch> now;
    // Box2D's own contact states date from the start of the step; evaluate at the new poses.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
      b2Fixture* fa = c->GetFixtureA();
      b2Fixture* fb = c->GetFixtureB();
      ColliderRecord* ra = recordOf(fa);
      ColliderRecord* rb = recordOf(fb);
      if (!ra || !rb || ra == rb || isIgnored(*ra, *rb)) continue;
      const b2Transform& xa = fa->GetBody()->GetTransform();
      const b2Transform& xb = fb->GetBody()->GetTransform();
      // Box2D computes no contact points for sensors, so the shapes are tested for overlap
      // directly.
      if (fa->IsSensor() || fb->IsSensor()) {
        if (b2TestOverlap(fa->GetShape(), c->GetChildIndexA(), fb->GetShape(), c->GetChildIndexB(), xa, xb))
          add(now, *ra, *rb, true, nullptr, 0);
        continue;
      }
      b2Manifold m;
      c->Evaluate(&m, xa, xb);
      // The contact list also holds pairs whose boxes overlap while the shapes do not touch; those
      // have no points.
      if (m.pointCount == 0) continue;
      b2WorldManifold wm;
      wm.Initialize(&m, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
      add(now, *ra, *rb, false, &wm, m.pointCount);
    }
    // Box2D makes no contacts without a dynamic body, so kinematic bodies test their
    // triggers against static and kinematic colliders here. The pairs land in a map, so the
    // order of the tests does not matter: a walk over the few fixtures of bodies that are not
    // dynamic, by their boxes, finds what a tree query would at a fraction of its cost.
    stillFixtures.clear();
    bool kinematic = false;
    for (auto& b : bodies) {
      b2BodyType type = b->body->GetType();
      if (type == b2_dynamicBody) continue;
      kinematic = kinematic || (b->rb && type == b2_kinematicBody);
      for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) stillFixtures.push_back(f);
    }
    if (!kinematic) return now;
    // A plain filter applies just the categories and masks. Ignored pairs are tested separately
    // below, once both records are known.
    b2ContactFilter filter;
    for (auto& b : bodies) {
      if (!b->rb || b->body->GetType() != b2_kinematicBody) continue;
      for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) {
        ColliderRecord* ra = recordOf(f);
        if (!ra) continue;
        // Shapes that overlap have boxes that do; the margin covers the overlap test's tolerance.
        b2AABB box = f->GetAABB(0);
        box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
        for (b2Fixture* g : stillFixtures) {
          // Solid pairs are passed over, since without a dynamic body only triggers are reported.
          // Two kinematic bodies meet here twice, once from each side; add() then finds the pair
          // in the map and leaves it as it is.
          if (g->GetBody() == f->GetBody() || !(g->IsSensor() || f->IsSensor()) ||
              !b2TestOverlap(box, g->GetAABB(0)) || !filter.ShouldCollide(f, g))
            continue;
          ColliderRecord* rb = recordOf(g);
          if (!rb || isIgnored(*ra, *rb)) continue;
          if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                            g->GetBody()->GetTransform()))
            add(now, *ra, *rb, true, nullptr, 0);
        }
      }
    }
    return now;
  }

  // Walks the old and the new pairs side by side, both sorted by key. Old pairs 1-2 and 1-4
  // against new pairs 1-3 and 1-4 give exit 1-2, enter 1-3 and stay 1-4. A pair that switched
  // between trigger and solid gets an exit of the old sort and an enter of the new.
  std::vector<ContactEvent> diff(std::map<PairKey, Touch> now) {
    std::vector<ContactEvent> events;
    auto old = touching.begin();
    auto exitOld = [&] {
      Touch t = old->second;
      t.points.clear();
      events.push_back({ContactEvent::Kind::Exit, std::move(t)});
      ++old;
    };
    for (auto& [key, t] : now) {
      while (old != touching.end() && old->first < key) exitOld();
      if (old != touching.end() && old->first == key) {
        if (old->second.trigger == t.trigger) {
          events.push_back({ContactEvent::Kind::Stay, t});
          ++old;
          continue;
        }
        exitOld();  // changed between trigger and solid
      }
      events.push_back({ContactEvent::Kind::Enter, t});
    }
    while (old != touching.end()) exitOld();
    // Replaced before any hook runs, so a hook that disables a collider ends pairs of the current
    // state.
    touching = std::move(now);
    return events;
  }

  // The body record knows the collider's rigidbody; asking the collider walks its object's
  // components, which costs too much for every stay event of every step.
  Rigidbody2D* rigidbodyOf(const Collider& c) const {
    auto it = colliderIndex.find(&c);
    if (it == colliderIndex.end() || !it->second->body) return c.attachedRigidbody();
    return it->second->body->rb;
  }

  Vec2 velocityOf(const Collider& c) const {
    auto it = colliderIndex.find(&c);
    if (it == colliderIndex.end() || !it->second->body) return {};
    return it->second->body->velocityBeforeStep;
  }

  // Calls the hooks of one side; false when a callback destroyed either collider outright.
  bool deliver(const ContactEvent& e, bool sideA) {
    const std::shared_ptr<Collider*>& selfAlive = sideA ? e.touch.a : e.touch.b;
    const std::shared_ptr<Collider*>& otherAlive = sideA ? e.touch.b : e.touch.a;
    // The shared pointer leads to a pointer that the collider's destructor sets to null, so this
    // can still be asked after either collider is gone.
    auto bothAlive = [&] { return *selfAlive && *otherAlive; };
    if (!bothAlive()) return false;
    Collider& self = **selfAlive;
    Collider& other = **otherAlive;
    Collision col;
    if (!e.touch.trigger) {
      col.collider = &other;
      col.gameObject = &other.gameObject();
      col.rigidbody = rigidbodyOf(other);
      col.ownCollider = &self;
      // With b to the right of a, the stored normal is (1, 0): side a receives (-1, 0) and side b
      // (1, 0), each pointing from the other collider to itself.
      float sign = sideA ? -1.f : 1.f;  // stored normals point from a to b
      col.normal = e.touch.normal * sign;
      for (const ContactPoint& p : e.touch.points)
        col.contacts.push_back({p.point, p.normal * sign, p.separation});
      col.relativeVelocity = velocityOf(self) - velocityOf(other);
    }
    // The collider's own object hears first, then the object of its body if that is a different
    // one. This is how a component on the body learns of contacts made by colliders on child
    // objects.
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    if (Rigidbody2D* rb = rigidbodyOf(self); rb && &rb->gameObject() != receivers[0])
      receivers[1] = &rb->gameObject();
    for (GameObject* obj : receivers) {
      if (!obj) continue;
      // Goes by index and reads the size anew each time, because a hook may add components and so
      // invalidate iterators.
      for (size_t i = 0; i < obj->components().size(); ++i) {
        if (!bothAlive()) return false;
        // An object switched off or destroyed by an earlier hook hears no more, but the loop still
        // turns to the other receiver.
        if (!obj->activeInHierarchy() || obj->isDestroyed()) break;
        Component* c = obj->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        Collider& o = **otherAlive;
        switch (e.kind) {
          case ContactEvent::Kind::Enter:
            e.touch.trigger ? c->onTriggerEnter(o) : c->onCollisionEnter(col);
            break;
          case ContactEvent::Kind::Stay:
            e.touch.trigger ? c->onTriggerStay(o) : c->onCollisionStay(col);
            break;
          case ContactEvent::Kind::Exit:
            e.touch.trigger ? c->onTriggerExit(o) : c->onCollisionExit(col);
            break;
        }
      }
    }
    return bothAlive();
  }

  void dispatch(std::vector<ContactEvent> events) {
    // While the depth is above zero, endPairsOf() queues exits instead of dispatching them at
    // once. An exit therefore cannot overtake an enter of the same step that is still waiting in
    // `events`.
    ++dispatchDepth;
    for (const ContactEvent& e : events)
      if (deliver(e, true)) deliver(e, false);
    // Exits of colliders switched off by the callbacks above, and any they cause in turn.
    for (size_t i = 0; i < queued.size(); ++i) {
      // Copied, because a hook may append to `queued` and move its storage while this event is
      // being delivered.
      ContactEvent e = queued[i];
      if (deliver(e, true)) deliver(e, false);
    }
    queued.clear();
    --dispatchDepth;
  }

  // Removes the collider's pairs; their exits are reported now, or queued while reporting.
  void endPairsOf(const Collider& c, bool report) {
    std::vector<ContactEvent> exits;
    const uint64_t id = c.physicsId();
    for (auto it = touching.begin(); it != touching.end();) {
      if (it->first.first == id || it->first.second == id) {
        Touch t = it->second;
        t.points.clear();
        exits.push_back({ContactEvent::Kind::Exit, std::move(t)});
        it = touching.erase(it);
      } else {
        ++it;
      }
    }
    // The pairs are already gone from `touching` at this point, so even an unreported exit does
    // not turn up again in a later diff().
    if (!report || unloading || exits.empty()) return;
    if (dispatchDepth > 0)
      queued.insert(queued.end(), exits.begin(), exits.end());
    else
      dispatch(std::move(exits));
  }
};

// ---- PhysicsWorld -----------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()), previous_(g_current) {
  g_current = this;
  if (!Engine::hasCurrent()) return;
  Engine& e = Engine::current();
  // Components enabled while there was no world are collected here. Those that belong to another
  // world have world_ set and stay with it.
  for (Rigidbody2D* rb : e.findObjectsOfType<Rigidbody2D>())
    if (rb->isActiveAndEnabled() && !rb->world_) addRigidbody(*rb);
  for (Collider* c : e.findObjectsOfType<Collider>())
    if (c->isActiveAndEnabled() && !c->world_) addCollider(*c);
}

PhysicsWorld::PhysicsWorld(Engine& engine) : PhysicsWorld() {
  attached_ = &engine;
  engine.addSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
  if (attached_) attached_->removeSystem(this);
  // The components may outlive the world. With world_ null, their later disabling or destruction
  // does not call back into it.
  for (auto& c : impl_->colliders) c->collider->world_ = nullptr;
  for (Rigidbody2D* rb : impl_->rigidbodies) rb->world_ = nullptr;
  if (g_current == this) g_current = previous_;
}

PhysicsWorld* PhysicsWorld::current() { return g_current; }

void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(toB2(g)); }

size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::touchingPairCount() const { return impl_->touching.size(); }
size_t PhysicsWorld::fixtureBuildCount() const { return impl_->fixtureBuilds; }

// Only makes the record; body and fixtures follow at the next sync, which the raised registration
// count forces even for a query. A collider that is already in a world is left alone.
void PhysicsWorld::addCollider(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  auto rec = std::make_unique<ColliderRecord>();
  rec->collider = &c;
  rec->alive = c.alive_;
  impl_->colliderIndex[&c] = rec.get();
  impl_->colliders.push_back(std::move(rec));
  ++impl_->registrations;
}

void PhysicsWorld::removeCollider(Collider& c, bool report) {
  auto it = impl_->colliderIndex.find(&c);
  c.world_ = nullptr;
  if (it == impl_->colliderIndex.end()) return;
  ColliderRecord* cr = it->second;
  ++impl_->registrations;
  impl_->detach(*cr);
  impl_->colliderIndex.erase(it);
  std::erase_if(impl_->colliders, [cr](const std::unique_ptr<ColliderRecord>& r) { return r.get() == cr; });
  // Ignored pairs outlast a disable, so they hold again once the collider is enabled; only
  // destruction removes them.
  if (!report) forget(c);  // dying
  // Comes last because hooks may run here and add or remove colliders themselves, so the record
  // and the index entry must already be gone.
  impl_->endPairsOf(c, report);
}

void PhysicsWorld::forget(const Collider& c) {
  std::erase_if(impl_->ignored,
                [id = c.physicsId()](const PairKey& k) { return k.first == id || k.second == id; });
}

void PhysicsWorld::addRigidbody(Rigidbody2D& rb) {
  if (rb.world_) return;
  rb.world_ = this;
  impl_->rigidbodies.push_back(&rb);
  // The body is made at once, unlike a collider's fixtures, so its velocity and pose can be read
  // and set before the first sync.
  BodyRecord* rec = impl_->makeBody(rb.gameObject(), &rb);
  impl_->rbIndex[&rb] = rec;
  impl_->rbByObject.try_emplace(&rb.gameObject(), rec);
  // Makes every collider look up its body again, since the new one may sit between a collider and
  // the body it had so far.
  ++impl_->rbEpoch;
  ++impl_->registrations;
}

void PhysicsWorld::removeRigidbody(Rigidbody2D& rb) {
  rb.world_ = nullptr;
  auto it = impl_->rbIndex.find(&rb);
  if (it == impl_->rbIndex.end()) return;
  // Its colliders move to the next body up, or static bodies, at the next sync.
  BodyRecord* rec = it->second;
  impl_->dropBody(rec);
  std::erase(impl_->rigidbodies, &rb);
  ++impl_->rbEpoch;
  ++impl_->registrations;
  if (auto o = impl_->rbByObject.find(&rb.gameObject()); o != impl_->rbByObject.end() && o->second == rec) {
    impl_->rbByObject.erase(o);
    // If the object has another registered body component, the earliest one takes over its
    // colliders. The removed one is already off the list, so it cannot be found here.
    for (Rigidbody2D* other : impl_->rigidbodies)
      if (&other->gameObject() == &rb.gameObject()) {
        impl_->rbByObject[&rb.gameObject()] = impl_->rbIndex.at(other);
        break;
      }
  }
  // A body comes back at rest.
  rb.velocity_ = {};
  rb.angularVelocity_ = 0;
  rb.force_ = {};
  rb.torque_ = 0;
  rb.impulse_ = {};
}

bool PhysicsWorld::bodyVelocity(const Rigidbody2D& rb, Vec2& v, float& degPerSec) const {
  auto it = impl_->rbIndex.find(&rb);
  if (it == impl_->rbIndex.end()) return false;
  v = fromB2(it->second->body->GetLinearVelocity());
  degPerSec = it->second->body->GetAngularVelocity() * kRadToDeg;
  return true;
}

void PhysicsWorld::setBodyVelocity(const Rigidbody2D& rb, Vec2 v, float degPerSec) {
  auto it = impl_->rbIndex.find(&rb);
  if (it == impl_->rbIndex.end()) return;
  it->second->body->SetLinearVelocity(toB2(v));
  it->second->body->SetAngularVelocity(degPerSec * kDegToRad);
}

bool PhysicsWorld::bodyPose(const Rigidbody2D& rb, Vec2& p, float& degrees) const {
  auto it = impl_->rbIndex.find(&rb);
  if (it == impl_->rbIndex.end()) return false;
  p = fromB2(it->second->body->GetPosition());
  degrees = it->second->body->GetAngle() * kRadToDeg;
  return true;
}

void PhysicsWorld::afterPhysicsStep(float step) {
  impl_->sync(true);
  impl_->applyForces();
  // The numbers are the solver's velocity and position iterations; more of them make stacks and
  // joints stiffer but cost time.
  impl_->world.Step(step, 8, 3);
  impl_->writeBack();
  auto events = impl_->diff(impl_->gatherContacts());
  // While a scene unloads the touching pairs are still kept up to date, but no hook is called.
  if (!impl_->unloading) impl_->dispatch(std::move(events));
}

void PhysicsWorld::sceneWillUnload() { impl_->unloading = true; }
void PhysicsWorld::sceneLoaded() { impl_->unloading = false; }

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance) {
  return raycast(origin, direction, ColliderFilter{}, maxDistance);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, const ColliderFilter& accept,
                                                float maxDistance) {
  return raycast(origin, direction, CategoryMask::all(), accept, maxDistance);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, CategoryMask meets,
                                                const ColliderFilter& accept, float maxDistance) {
  Vec2 d = direction.normalized();
  if (d == Vec2{}) {
    std::ostringstream where;
    where << "raycast from (" << origin.x << ", " << origin.y << "): the direction is zero";
    Log::error(where.str());
    return std::nullopt;
  }
  if (!(maxDistance > 0)) return std::nullopt;
  impl_->sync(false);
  struct Closest : b2RayCastCallback {
    CategoryMask meets;
    const ColliderFilter* accept = nullptr;
    ColliderRecord* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      ColliderRecord* r = recordOf(f);
      // Returning -1 makes Box2D pass over the fixture as if the ray had missed it. Returning the
      // fraction of a hit shortens the ray to that point, so later reports cannot lie farther
      // away. Triggers are hit like solid colliders unless `accept` turns them down.
      if (!r || !meets.meets(f->GetFilterData().categoryBits) || (*accept && !(*accept)(*r->collider)))
        return -1;
      // Equal fractions (touching shapes): the first-created collider wins, whatever the tree order.
      if (best && frac == fraction && r->collider->physicsId() > best->collider->physicsId()) return frac;
      best = r;
      point = p;
      normal = n;
      fraction = frac;
      return frac;
    }
  } cb;
  cb.meets = meets;
  cb.accept = &accept;
  impl_->world.RayCast(&cb, toB2(origin), toB2(origin + d * maxDistance));
  if (!cb.best) return std::nullopt;
  Collider* c = cb.best->collider;
  // The fraction runs along a ray of length maxDistance, because `d` has length 1: a hit at 0.25
  // of 20 is 5 units away, however long the given direction was.
  return RaycastHit{c, &c->gameObject(), fromB2(cb.point), fromB2(cb.normal), cb.fraction * maxDistance};
}

Collider* PhysicsWorld::overlapPoint(Vec2 point, const ColliderFilter& accept) {
  impl_->sync(false);
  struct AtPoint : b2QueryCallback {
    b2Vec2 p;
    const ColliderFilter* accept = nullptr;
    Collider* best = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      ColliderRecord* r = recordOf(f);
      // The query offers every fixture whose box is near the point; TestPoint() is the exact test.
      // Each path returns true to keep searching, because the collider with the lowest id must win
      // and the tree has no such order.
      if (!r || !f->TestPoint(p) || (*accept && !(*accept)(*r->collider))) return true;
      if (!best || r->collider->physicsId() < best->physicsId()) best = r->collider;
      return true;
    }
  } cb;
  cb.p = toB2(point);
  cb.accept = &accept;
  b2AABB box;
  box.lowerBound = cb.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = cb.p + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&cb, box);
  return cb.best;
}

bool PhysicsWorld::colliderContains(const Collider& c, Vec2 p) {
  // Brings moved colliders in line first, so the answer fits the transforms as they are now and
  // not as they were after the last step.
  impl_->sync(false);
  auto it = impl_->colliderIndex.find(&c);
  if (it == impl_->colliderIndex.end()) return false;
  for (b2Fixture* f : it->second->fixtures)
    if (f->TestPoint(toB2(p))) return true;
  return false;
}

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
  PairKey k = keyOf(a.physicsId(), b.physicsId());
  // Goes on only if the set really changed: inserting a pair that is there, or erasing one that is
  // not, needs no refilter.
  if (ignore ? !impl_->ignored.insert(k).second : impl_->ignored.erase(k) == 0) return;
  // Box2D filters a pair only when its contact is made; existing contacts need a refilter.
  for (const Collider* c : {&a, &b})
    if (auto it = impl_->colliderIndex.find(c); it != impl_->colliderIndex.end())
      for (b2Fixture* f : it->second->fixtures) f->Refilter();
}

}  // namespace eng
