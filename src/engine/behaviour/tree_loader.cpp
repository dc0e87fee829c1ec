/*
 * Builds the nodes of a BehaviourTree from its file. Load first lets Declare collect variables and
 * subtrees, included files first, and only then builds from the root. Build sends a bare name to
 * BuildNamed and a map to NodeReader, which calls back into Build for children. A subtree is
 * stored as written and built anew at each use, with a TreeScope that holds its arguments. A value
 * therefore always travels with the scope it was written in.
 */
#include "engine/behaviour/tree_loader.h"

#include "engine/asset/assets.h"

namespace scrimo {
namespace {

using enum TaskStatus;

// A subtree that contains itself would be built without end, so nesting deeper than this is taken
// for recursion.
constexpr int maxSubtreeDepth = 32;

/// "float", or "{float: 5}" with an initial value.
TreeVariable ReadVariable(const AssetNode& node) {
    // In `reach: {float: 1.5}` the inner key is the kind and 1.5 the value. In `reach: float` the
    // value stays an empty node, and the fallbacks given to Or apply.
    const bool hasValue = node.IsMap() && node.Entries().size() == 1;
    const AssetNode value = hasValue ? node.Entries().front() : AssetNode();
    const std::string& kind = hasValue ? value.Key() : node.Text();
    // An object has no written form, so one with an initial value falls through to the failure at
    // the end.
    if (kind == "object" && !hasValue) {
        return SharedObject();
    }
    if (kind == "float") {
        return Shared<float>(value.Or(0.0f));
    }
    if (kind == "int") {
        return Shared<int>(value.Or(0));
    }
    if (kind == "text") {
        return Shared<std::string>(value.Or(std::string()));
    }
    node.Fail(fmt::format("'{}' must be an object, or a float, int or text", node.Key()));
}

} // namespace

/// Reads one node that is written as a map: its first key says what it is, and the others are its options.
class TreeLoader::NodeReader {
public:
    // Taking the first key requires a map with at least one entry, which Build checks. `fields_`
    // must stay declared before `body_`, which is initialised from it.
    NodeReader(TreeLoader& loader, const AssetNode& node, const TreeScope& scope)
        : loader_(loader), scope_(scope), fields_(node), body_(fields_.Take(node.Entries().front().Key())) {}

    NodePointer Read() {
        NodePointer node = ReadComposite();
        // ReadLeaf has to come last, because it takes any key it does not know for the name of a
        // task or subtree.
        for (const auto read : {&NodeReader::ReadDecorator, &NodeReader::ReadLeaf}) {
            if (!node) {
                node = (this->*read)();
            }
        }
        // The readers have taken the options they understand by now, so whatever is left over is a
        // mistake in the file.
        fields_.Finish();
        return node;
    }

private:
    bool Is(std::string_view kind) const { return body_.Key() == kind; }

    NodePointer ReadComposite() {
        if (Is("sequence")) {
            const AssetNode abort = fields_.Take("abort");
            return MakeSequence(Children(), !abort ? AbortRule{}
                                                   : abort.OneOf<AbortRule>({{"self", {.self = true}},
                                                                             {"lower", {.lower = true}},
                                                                             {"both", {.self = true, .lower = true}}}));
        }
        if (Is("selector")) {
            return MakeSelector(Children());
        }
        if (Is("parallel") || Is("race")) {
            return MakeParallel(Children(), Is("race"));
        }
        if (Is("random")) {
            // The children come first because their number is what the weights are checked
            // against.
            Nodes children = Children();
            std::vector<float> weights = Weights(children.size());
            return MakeRandomChoice(std::move(children), std::move(weights));
        }
        return nullptr;
    }

    NodePointer ReadDecorator() {
        if (Is("not") || Is("succeed") || Is("fail")) {
            // The two statuses answer a child's success and its failure: `not` passes Failure and
            // Success, `succeed` passes Success twice, and `fail` passes Failure twice.
            return MakeVerdict(Child(), SuccessIf(Is("succeed")), SuccessIf(!Is("fail")));
        }
        if (Is("repeat")) {
            const AssetNode times = fields_.Take("times");
            const AssetNode until = fields_.Take("until");
            return MakeRepeat(Child(), times ? std::optional(scope_.Constant<int>(times)) : std::nullopt,
                              until
                                  ? std::optional(until.OneOf<TaskStatus>({{"success", Success}, {"failure", Failure}}))
                                  : std::nullopt);
        }
        if (Is("cooldown") || Is("limit")) {
            const Vec2 seconds = scope_.Constant<Vec2>(fields_.Take("seconds"));
            return Is("limit") ? MakeTimeLimit(Child(), seconds) : MakeCooldown(Child(), seconds);
        }
        return nullptr;
    }

    NodePointer ReadLeaf() {
        if (Is("wait")) {
            return MakeWait(scope_.Constant<Vec2>(body_));
        }
        if (Is("chance")) {
            const AssetNode every = fields_.Take("every");
            return MakeChance(scope_.Constant<float>(body_), every ? scope_.Constant<float>(every) : 0);
        }
        if (Is("less")) {
            if (body_.Items().size() != 2) {
                body_.Fail("'less' compares two values");
            }
            // A side that names a variable shares its storage, so the comparison sees later
            // changes; a number fills a value of its own. The variable must be a float, as Bind
            // refuses other kinds.
            Shared<float> left;
            Shared<float> right;
            scope_.Bind(body_.Items()[0], left);
            scope_.Bind(body_.Items()[1], right);
            return MakeLessThan(left, right);
        }
        return loader_.BuildNamed(body_.Key(), body_, body_, scope_);
    }

    NodePointer Child() { return loader_.Build(body_, scope_); }

    Nodes Children() {
        // The list itself may be a parameter. Its children are then built in the scope that the
        // list came from, where their own "$name" references belong.
        const auto [list, scope] = scope_.Resolve(body_);
        Nodes children;
        for (const AssetNode& child : list.Items()) {
            children.push_back(loader_.Build(child, *scope));
        }
        if (children.empty()) {
            body_.Fail(fmt::format("'{}' has no children", body_.Key()));
        }
        return children;
    }

    std::vector<float> Weights(std::size_t count) {
        const auto [list, scope] = scope_.Resolve(fields_.Take("weights"));
        // Without a list each child weighs 1; with one, the vector starts empty and is filled from
        // it.
        std::vector<float> weights(list ? 0 : count, 1);
        for (const AssetNode& weight : list.Items()) {
            weights.push_back(scope->Constant<float>(weight));
        }
        // Children refuses an empty list, so `count` is above 0, and the size test keeps `min`
        // from seeing an empty vector.
        if (weights.size() != count || std::ranges::min(weights) < 0) {
            list.Fail("there must be one weight for each child, and none below 0");
        }
        return weights;
    }

    TreeLoader& loader_;
    const TreeScope& scope_;
    AssetFields fields_;
    AssetNode body_;
};

NodePointer TreeLoader::Load(const AssetNode& file) {
    AssetFields fields(file);
    // Every variable and subtree must be known before building starts, since tasks bind to the
    // variables as they are built.
    Declare(fields);
    AssetNode root;
    fields.Require("root", root).Finish();
    return Build(root, TreeScope(tree_.variables_));
}

void TreeLoader::Declare(AssetFields& file) {
    // Includes go first so that the file's own variables replace included ones of the same name.
    // Subtrees may not be replaced: a second one of the same name fails, as does one named like a
    // task.
    for (const AssetNode& name : file.Take("include").Items()) {
        Include(name);
    }
    for (const AssetNode& variable : file.Take("variables").Entries()) {
        tree_.variables_.insert_or_assign(variable.Key(), ReadVariable(variable));
    }
    for (const AssetNode& subtree : file.Take("subtrees").Entries()) {
        subtree.AllowKeys({"parameters", "node"});
        if (types_.Find(subtree.Key()) != nullptr || !subtrees_.emplace(subtree.Key(), subtree).second) {
            subtree.Fail(fmt::format("the name '{}' is taken", subtree.Key()));
        }
    }
}

void TreeLoader::Include(const AssetNode& name) {
    if (!AssetExists(name.Text())) {
        name.Fail(fmt::format("there is no file '{}'", name.Text()));
    }
    // The name is noted before the file is read, so files that include each other do not loop, and
    // one included twice is declared once.
    if (included_.insert(name.Text()).second) {
        AssetFields file(ReadAssetFile(name.Text()));
        Declare(file);
        file.Finish();
    }
}

NodePointer TreeLoader::Build(const AssetNode& written, const TreeScope& outer) {
    // A parameter may stand for a whole node, so what is built here can come from the caller,
    // along with the caller's scope.
    const auto [node, scope] = outer.Resolve(written);
    if (node.IsScalar()) {
        return BuildNamed(node.Text(), node, AssetNode(), *scope);
    }
    if (!node.IsMap() || node.Entries().empty()) {
        node.Fail("expected a node of the tree");
    }
    return NodeReader(*this, node, *scope).Read();
}

NodePointer TreeLoader::BuildNamed(const std::string& name, const AssetNode& where, const AssetNode& settings,
                                   const TreeScope& scope) {
    if (const auto subtree = subtrees_.find(name); subtree != subtrees_.end()) {
        return BuildSubtree(subtree->second, settings, scope);
    }
    const TaskTypes::Type* type = types_.Find(name);
    if (type == nullptr) {
        where.Fail(fmt::format("unknown task '{}'", name));
    }
    std::unique_ptr<Task> task = type->make();
    TaskSettings fields(settings, scope);
    task->Describe(fields);
    fields.Finish();
    // The tree keeps a plain pointer for OnStart, while the TaskNode takes ownership; moving the
    // unique_ptr leaves the task at the same address.
    tree_.tasks_.push_back(task.get());
    return std::make_unique<TaskNode>(std::move(task), type->kind, tree_);
}

NodePointer TreeLoader::BuildSubtree(const AssetNode& definition, const AssetNode& arguments, const TreeScope& caller) {
    if (++depth_ > maxSubtreeDepth) {
        definition.Fail(fmt::format("the subtree '{}' contains itself", definition.Key()));
    }
    // Defaults are resolved here, so they may name a variable but not another parameter.
    // Parameters hold pointers to these scopes, which must therefore live until Build returns.
    const TreeScope global(tree_.variables_);
    TreeScope scope(tree_.variables_);
    AssetFields given(arguments);
    const AssetNode parameters = definition["parameters"];
    for (const AssetNode& parameter : parameters.Entries()) {
        const AssetNode argument = given.Take(parameter.Key());
        // A parameter written without a default has to be given by the caller.
        if (!argument && !parameter) {
            (arguments ? arguments : definition)
                .Fail(fmt::format("'{}' needs '{}'", definition.Key(), parameter.Key()));
        }
        // The argument is resolved in the caller's scope at once: if a subtree whose gap is 2
        // passes `gap: $gap` on, the inner one receives 2 rather than a reference to itself.
        scope.Define(parameter.Key(), argument ? caller.Resolve(argument) : global.Resolve(parameter));
    }
    given.Finish();
    NodePointer node = Build(definition["node"], scope);
    --depth_;
    return node;
}

} // namespace scrimo
