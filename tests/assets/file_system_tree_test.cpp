/*
 * Builds a small tree of folders and files under a root named bundles and checks how paths are
 * looked up, printed and listed in it. The fixture's constructor makes the tree anew for each
 * test, so a test may add nodes without touching the others. Lookups take paths that leave out the
 * root's own name, and the listings give paths in that same form. Extension matching and the
 * choice of an asset kind go through static calls that need no tree.
 */
#include "assets/external/file_system_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orbisk::test {
namespace {

using testing::ElementsAre;

/// bundles -> forest -> (maps -> (a.png, sub -> (b.png)), c.txt)
class FileSystemTreeTest : public testing::Test {
protected:
    FileSystemTreeTest()
    {
        FileSystemTree& forest = root.AddChild("forest");
        // Each segment before a slash goes one level down, and what follows the last slash becomes
        // the leaf: maps, sub, then b.png. GetOrCreateChild lets the second path reuse the maps
        // node of the first, where AddChild would make a twin.
        for (const char* path : {"maps/a.png", "maps/sub/b.png", "c.txt"}) {
            FileSystemTree* node = &forest;
            std::string rest = path;
            for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
                node = &node->GetOrCreateChild(rest.substr(0, slash));
                // Takes the slash away too, or the next find would stop at 0 and give an empty
                // segment.
                rest.erase(0, slash + 1);
            }
            node->GetOrCreateChild(rest);
        }
    }

    FileSystemTree root{"bundles"};
};

TEST_F(FileSystemTreeTest, BuildsOneNodePerSegment)
{
    EXPECT_THAT(root.GetChildrenNames(false), ElementsAre("forest"));
    // ElementsAre checks the order as well: children stay in the order they were added, not
    // sorted.
    EXPECT_THAT(root.GetNode("forest")->GetChildrenNames(false), ElementsAre("maps", "c.txt"));
    EXPECT_THAT(root.GetNode("forest/maps")->GetChildrenNames(false), ElementsAre("a.png", "sub"));
    // Depth counts the steps down from the root: forest 1, maps 2, sub 3, b.png 4.
    EXPECT_EQ(root.GetNode("forest/maps/sub/b.png")->Depth(), 4);
}

TEST_F(FileSystemTreeTest, GivesPathsWithAndWithoutTheRoot)
{
    FileSystemTree& file = *root.GetNode("forest/maps/sub/b.png");
    EXPECT_EQ(file.GetPath(false), "bundles/forest/maps/sub/b.png");
    EXPECT_EQ(file.GetPath(true), "forest/maps/sub/b.png");
    FileSystemTree& other = *root.GetNode("forest/c.txt");
    EXPECT_EQ(other.GetPath(true), "forest/c.txt");
    EXPECT_EQ(other.GetPath(false), "bundles/forest/c.txt");
    // The root has no other segment to show, so it gives its name even when the root is to be left
    // out.
    EXPECT_EQ(root.GetPath(true), "bundles");
}

TEST_F(FileSystemTreeTest, RemovesOnlyTheRootsSegment)
{
    // The name ends like the root's, so cutting bundles/ wherever it occurs would leave myx.png.
    FileSystemTree& mine = root.AddChild("mybundles").AddChild("x.png");
    EXPECT_EQ(mine.GetPath(true), "mybundles/x.png");
}

TEST_F(FileSystemTreeTest, FindsFilesDepthFirst)
{
    EXPECT_THAT(*root.FindFiles("forest/maps", "b", ".png"), ElementsAre("forest/maps/sub/b.png"));
    EXPECT_THAT(*root.FindFiles("forest/maps", "a", ".png"), ElementsAre("forest/maps/a.png"));
    // c.txt lies beside maps, not below it. With nothing found the result itself is false, so test
    // it before dereferencing.
    EXPECT_FALSE(root.FindFiles("forest/maps", "c", ".txt"));
    EXPECT_FALSE(root.FindFiles("forest/none", "a", ".png"));
    EXPECT_FALSE(root.GetFiles("forest/none", ".png", false));
    EXPECT_FALSE(root.GetNode("forest/none"));
}

TEST_F(FileSystemTreeTest, ListsFoldersAndFiles)
{
    EXPECT_THAT(*root.GetFolders("forest", true), ElementsAre("forest/maps", "forest/maps/sub"));
    EXPECT_THAT(*root.GetFolders("forest", false), ElementsAre("forest/maps"));
    EXPECT_THAT(*root.GetFiles("forest/maps", ".png", false), ElementsAre("forest/maps/a.png"));
    // An empty extension fits every name, which brings the folder sub into the list of files.
    EXPECT_THAT(*root.GetFiles("forest/maps", "", false), ElementsAre("forest/maps/a.png", "forest/maps/sub"));
}

TEST_F(FileSystemTreeTest, SplitsAtBothSlashes)
{
    EXPECT_TRUE(root.ExistPath("forest\\maps"));
    EXPECT_TRUE(root.ExistPath("forest/maps\\sub/b.png"));
    // An empty path does not stand for the root, and a trailing slash makes even an existing
    // folder's path fail.
    EXPECT_FALSE(root.ExistPath(""));
    EXPECT_FALSE(root.ExistPath("forest/"));
}

TEST_F(FileSystemTreeTest, MatchesExtensionsAtTheEndOfNames)
{
    EXPECT_FALSE(FileSystemTree::FindByExtension(FileSystemTree("a"), ".png"));
    EXPECT_TRUE(FileSystemTree::FindByExtension(FileSystemTree("a.png"), ".png"));
    EXPECT_TRUE(FileSystemTree::FindByExtension(FileSystemTree("a"), ""));
}

TEST_F(FileSystemTreeTest, ReachesOnlyTheFirstOfTwoSiblingsOfOneName)
{
    // Lookup by name stops at the first twin, and inside hangs under the second, so no path leads
    // there. The address must also survive the second AddChild.
    FileSystemTree& first = root.AddChild("twin");
    root.AddChild("twin").AddChild("inside");
    EXPECT_EQ(root.GetChild("twin"), &first);
    EXPECT_FALSE(root.ExistPath("twin/inside"));
}

TEST(FileSystemTreeKindsTest, TellsTheKindByExtension)
{
    EXPECT_EQ(FileSystemTree::GetTypeByExtension(".PNG"), AssetKind::Texture);
    EXPECT_EQ(FileSystemTree::GetTypeByExtension("..png"), AssetKind::Texture);
    EXPECT_EQ(FileSystemTree::GetTypeByExtension("ogg"), AssetKind::AudioClip);
    EXPECT_EQ(FileSystemTree::GetTypeByExtension("prefab"), AssetKind::Template);
    // A listed extension may give Generic as well, so that kind alone does not mean the extension
    // is unknown.
    EXPECT_EQ(FileSystemTree::GetTypeByExtension("fbx"), AssetKind::Generic);
    EXPECT_EQ(FileSystemTree::GetTypeByExtension("unknown"), AssetKind::Generic);
}

} // namespace
} // namespace orbisk::test
